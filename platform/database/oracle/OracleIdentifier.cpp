#include "database/oracle/OracleIdentifier.h"

#include "database/DatabaseError.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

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

// Words of the loader's own control-file language. Current loaders reserve CONSTANT and ZONE;
// older ones, such as the "sqlldr73" executable, reserved their keywords as well, which their
// manuals list beside the SQL words above. Quoting them is harmless for a newer loader.
constexpr std::string_view loaderWords[] = {
    "APPEND",        "BADDN",      "BADFILE",      "BEGINDATA",   "BFILE",       "BLANKS",
    "BLOCKSIZE",     "BYTEINT",    "CHARACTERSET", "CONCATENATE", "CONSTANT",    "CONTINUEIF",
    "CONTINUE_LOAD", "COUNT",      "DATA",         "DEFAULTIF",   "DISCARDDN",   "DISCARDFILE",
    "DISCARDMAX",    "DISCARDS",   "DOUBLE",       "ENCLOSED",    "EOF",         "EXCEPTIONS",
    "EXTERNAL",      "FIELDS",     "FIXED",        "FORMAT",      "GENERATED",   "GRAPHIC",
    "INDDN",         "INDEXES",    "INFILE",       "LAST",        "LOAD",        "LOBFILE",
    "LOG",           "MAX",        "NESTED",       "NEXT",        "NO",          "NULLCOLS",
    "NULLIF",        "OBJECT",     "OID",          "OPTIONALLY",  "OPTIONS",     "PART",
    "PARTITION",     "PIECED",     "POSITION",     "PRESERVE",    "READBUFFERS", "READSIZE",
    "RECLEN",        "RECNUM",     "RECORD",       "RECOVERABLE", "REENABLE",    "REF",
    "REPLACE",       "RESUME",     "SDF",          "SEQUENCE",    "SID",         "SINGLEROW",
    "SKIP",          "SORTDEVT",   "SORTED",       "SORTNUM",     "STORAGE",     "STREAM",
    "SUBPARTITION",  "TERMINATED", "THIS",         "TRAILING",    "TRUNCATE",    "UNLOAD",
    "UNRECOVERABLE", "USING",      "VARCHARC",     "VARGRAPHIC",  "VARIABLE",    "VARRAW",
    "VARRAWC",       "VARRAY",     "WHEN",         "WHITESPACE",  "WORKDDN",     "YES",
    "ZONE",          "ZONED",
};

template <std::size_t N> constexpr bool isSorted(const std::string_view (&words)[N]) {
    for (std::size_t i = 1; i < N; ++i) {
        if (!(words[i - 1] < words[i]))
            return false;
    }
    return true;
}
static_assert(isSorted(reservedWords) && isSorted(loaderWords), "binary_search needs the order");

// Which words a bare name must not be.
enum class Words { sql, loader };

bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

std::string upperCase(std::string_view part) {
    std::string upper(part);
    for (char& c : upper) {
        if (isLowerLetter(c))
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool isReserved(std::string_view upper, Words words) {
    const auto in = [&](const auto& list) {
        return std::binary_search(std::begin(list), std::end(list), upper);
    };
    return in(reservedWords) || (words == Words::loader && in(loaderWords));
}

// A letter first, then letters, digits, _, $ and #; with exact spelling, upper-case letters only,
// as the dictionary keeps an unquoted name.
bool isIdentifierShaped(std::string_view part, Spelling spelling) {
    const auto letter = [spelling](char c) {
        return isUpperLetter(c) || (spelling == Spelling::anyCase && isLowerLetter(c));
    };
    if (part.empty() || !letter(part.front()))
        return false;
    return std::all_of(part.begin(), part.end(), [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
    });
}

bool isPlain(std::string_view part, Words words, Spelling spelling) {
    return isIdentifierShaped(part, spelling) && !isReserved(upperCase(part), words);
}

// Listed names of other schemas are OWNER.TABLE, so the first dot ends the owner.
std::optional<std::pair<std::string_view, std::string_view>> ownerAndTable(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return std::make_pair(name.substr(0, dot), name.substr(dot + 1));
}

} // namespace

std::string quotedIdentifier(std::string_view name) {
    std::string text = "\"";
    for (char c : name) {
        text += c;
        if (c == '"')
            text += '"';
    }
    return text + '"';
}

std::string oracleTableReference(const std::string& name) {
    if (name.find_first_of(std::string_view("\"\0", 2)) != std::string::npos)
        // The name goes last: a NUL would cut short whatever followed it.
        throw DatabaseError("The table name cannot be written as an Oracle identifier, which "
                            "cannot hold a double quote or a NUL character: " +
                            name);
    const auto plain = [](std::string_view part) {
        return isPlain(part, Words::sql, Spelling::exact);
    };
    const auto parts = ownerAndTable(name);
    if (!parts)
        return plain(name) ? name : quotedIdentifier(name);
    const auto [owner, table] = *parts;
    return plain(owner) && plain(table) ? name
                                        : quotedIdentifier(owner) + '.' + quotedIdentifier(table);
}

std::string loaderIdentifier(const std::string& name, Spelling spelling) {
    if (isPlain(name, Words::loader, spelling))
        return name;
    // A reserved word needs the quotes only to get past the parser: the Oracle name it stands for
    // has the word's unquoted spelling, upper case.
    if (spelling == Spelling::anyCase && isIdentifierShaped(name, spelling))
        return quotedIdentifier(upperCase(name));
    return quotedIdentifier(name);
}

std::string loaderTableName(const std::string& name) {
    const auto parts = ownerAndTable(name);
    if (!parts)
        return loaderIdentifier(name, Spelling::exact);
    return loaderIdentifier(std::string(parts->first), Spelling::exact) + '.' +
           loaderIdentifier(std::string(parts->second), Spelling::exact);
}

} // namespace database
