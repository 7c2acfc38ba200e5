#include "database/oracle/OracleIdentifier.h"

#include "database/DatabaseError.h"
#include "database/Driver.h"
#include "database/OracleNames.h"

namespace database {

namespace {

bool isPlain(std::string_view part) {
    return isOracleIdentifierShaped(part, false) && !isOracleReservedWord(part);
}

} // namespace

std::string oracleTableReference(const std::string& name) {
    if (oracleNameFault(name) == OracleNameFault::quote)
        // The name goes last: a NUL would cut short whatever followed it.
        throw DatabaseError("The table name cannot be written as an Oracle identifier, which "
                            "cannot hold a double quote or a NUL character: " +
                            name);
    const auto parts = oracleOwnerAndTable(name);
    if (!parts)
        return isPlain(name) ? name : quotedIdentifier(name);
    const auto [owner, table] = *parts;
    return isPlain(owner) && isPlain(table)
               ? name
               : quotedIdentifier(owner) + '.' + quotedIdentifier(table);
}

} // namespace database
