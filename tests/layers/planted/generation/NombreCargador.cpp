#include "database/OracleNames.h"
#include "database/oracle/OracleIdentifier.h"
