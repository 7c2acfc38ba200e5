#pragma once

#include "database/Driver.h"
#include "database/Field.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace database {

// The STANDARD driver: read-only SQLite files. The empty alias name opens the local database.
std::unique_ptr<Driver> makeSqliteDriver(const Config& config);

// The field type for a column's declared type.
FieldType sqliteFieldType(const std::string& declaredType);

// The length a character type declares, VARCHAR(n), CHAR(n), NVARCHAR(n) and the like; 0 when it
// declares none.
std::size_t sqliteCharacterSize(const std::string& declaredType);

// The precision and scale a number type declares, NUMERIC(p,s), DECIMAL(p), INT(p) and the like;
// {0, 0} when it declares none.
std::pair<int, int> sqliteNumberDigits(const std::string& declaredType);

} // namespace database
