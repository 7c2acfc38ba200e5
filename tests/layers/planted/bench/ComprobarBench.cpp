#include "runtime/InputFile.h"
#include <runtime/posix/MountTable.h>
