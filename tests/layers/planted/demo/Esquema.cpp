#include "runtime/Trim.h"
