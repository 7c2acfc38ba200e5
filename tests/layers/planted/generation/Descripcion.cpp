#include "database/Engine.h"
#include "catalogue/DtLindqual.h"
