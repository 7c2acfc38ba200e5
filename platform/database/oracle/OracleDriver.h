#pragma once

#include "database/Config.h"
#include "database/Driver.h"

#include <memory>

namespace database {

// The ORACLE driver over the Oracle client library, which is loaded at the first connection.
std::unique_ptr<Driver> makeOracleDriver(const Config& config);

} // namespace database
