#pragma once

#include "database/Driver.h"
#include "database/Field.h"

#include <memory>
#include <string>

namespace database {

// The STANDARD driver: read-only SQLite files. The empty alias name opens the local database.
std::unique_ptr<Driver> makeSqliteDriver(const Config& config);

// The field type for a column's declared type.
FieldType sqliteFieldType(const std::string& declaredType);

} // namespace database
