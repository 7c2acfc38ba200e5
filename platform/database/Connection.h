#pragma once

#include "database/Field.h"

#include <string>
#include <vector>

namespace database {

// An open connection to one alias's database.
class Connection {
public:
    virtual ~Connection() = default;

    virtual std::vector<std::string> tableNames(bool systemTables) = 0;

    // The result columns of `sql`, a query of no rows, as the database has them now.
    virtual std::vector<Field> describe(const std::string& sql) = 0;
};

} // namespace database
