#pragma once

#include "database/oracle/Oci.h"

#include <string>

namespace database {

// Loads the Oracle client library and returns its functions. `configuredPath` is the engine's
// ORACLE CLIENT value; when empty, the platform's standard names are searched. The library stays
// loaded for the rest of the process. Raises a DatabaseError naming what was tried otherwise.
oci::Functions loadOracleClient(const std::string& configuredPath);

} // namespace database
