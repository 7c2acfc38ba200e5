#pragma once

#include "database/DatabaseError.h"
#include "database/Field.h"

#include <string>
#include <vector>

namespace database {

// An open connection to one alias's database.
class Connection {
public:
    virtual ~Connection() = default;

    virtual std::vector<std::string> tableNames(bool systemTables) = 0;

    // The tables of one schema, named as tableNames names them: `owner`'s, or the login's own
    // when `owner` is empty. A database without schemas has only its own: its tables but the
    // system's.
    virtual std::vector<std::string> schemaTableNames(const std::string& owner) {
        if (!owner.empty())
            throw DatabaseError("This database has no schemas; there is no schema " + owner);
        return tableNames(false);
    }

    // The result columns of `sql`, a query of no rows, as the database has them now; a column of
    // a type the engine cannot represent is there as ftUnknown.
    virtual std::vector<Field> describe(const std::string& sql) = 0;
};

} // namespace database
