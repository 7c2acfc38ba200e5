#include "database/oracle/OracleIdentifier.h"

#include "database/DatabaseError.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace database {

namespace {

// The words Oracle SQL reserves, in alphabetical order; an unquoted name cannot be one of them.
constexpr std::string_view reservedWords[] = {
    "ACCESS",    "ADD",      "ALL",        "ALTER",      "AND",      "ANY",        "AS",
    "ASC",       "AUDIT",    "BETWEEN",    "BY",         "CHAR",     "CHECK",      "CLUSTER",
    "COLUMN",    "COMMENT",  "COMPRESS",   "CONNECT",    "CREATE",   "CURRENT",    "DATE",
    "DECIMAL",   "DEFAULT",  "DELETE",     "DESC",       "DISTINCT", "DROP",       "ELSE",
    "EXCLUSIVE", "EXISTS",   "FILE",       "FLOAT",      "FOR",      "FROM",       "GRANT",
    "GROUP",     "HAVING",   "IDENTIFIED", "IMMEDIATE",  "IN",       "INCREMENT",  "INDEX",
    "INITIAL",   "INSERT",   "INTEGER",    "INTERSECT",  "INTO",     "IS",         "LEVEL",
    "LIKE",      "LOCK",     "LONG",       "MAXEXTENTS", "MINUS",    "MLSLABEL",   "MODE",
    "MODIFY",    "NOAUDIT",  "NOCOMPRESS", "NOT",        "NOWAIT",   "NULL",       "NUMBER",
    "OF",        "OFFLINE",  "ON",         "ONLINE",     "OPTION",   "OR",         "ORDER",
    "PCTFREE",   "PRIOR",    "PRIVILEGES", "PUBLIC",     "RAW",      "RENAME",     "RESOURCE",
    "REVOKE",    "ROW",      "ROWID",      "ROWNUM",     "ROWS",     "SELECT",     "SESSION",
    "SET",       "SHARE",    "SIZE",       "SMALLINT",   "START",    "SUCCESSFUL", "SYNONYM",
    "SYSDATE",   "TABLE",    "THEN",       "TO",         "TRIGGER",  "UID",        "UNION",
    "UNIQUE",    "UPDATE",   "USER",       "VALIDATE",   "VALUES",   "VARCHAR",    "VARCHAR2",
    "VIEW",      "WHENEVER", "WHERE",      "WITH",
};

bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isPlain(std::string_view part) {
    if (part.empty() || !isUpperLetter(part.front()))
        return false;
    const bool ordinary = std::all_of(part.begin(), part.end(), [](char c) {
        return isUpperLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
    });
    return ordinary &&
           !std::binary_search(std::begin(reservedWords), std::end(reservedWords), part);
}

std::string quoted(std::string_view part) {
    return '"' + std::string(part) + '"';
}

} // namespace

std::string oracleTableReference(const std::string& name) {
    if (name.find_first_of(std::string_view("\"\0", 2)) != std::string::npos)
        // The name goes last: a NUL would cut short whatever followed it.
        throw DatabaseError("The table name cannot be written as an Oracle identifier, which "
                            "cannot hold a double quote or a NUL character: " +
                            name);
    // Listed names of other schemas are OWNER.TABLE, so the first dot ends the owner.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return isPlain(name) ? name : quoted(name);
    const std::string_view owner = std::string_view(name).substr(0, dot);
    const std::string_view table = std::string_view(name).substr(dot + 1);
    return isPlain(owner) && isPlain(table) ? name : quoted(owner) + '.' + quoted(table);
}

} // namespace database
