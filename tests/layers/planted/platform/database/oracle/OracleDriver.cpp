#include "database/oracle/OracleClient.h"
#include "database/sqlite/SqliteDriver.h"
#include "runtime/HostProfile.h"
#include "runtime/posix/MountTable.h"
