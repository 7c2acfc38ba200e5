#include "database/OracleNames.h"

#include <algorithm>
#include <iterator>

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

static_assert(isWordList(reservedWords), "a word list");
constexpr WordList reserved(reservedWords);

bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

} // namespace

bool isOracleIdentifierShaped(std::string_view part, bool anyCase) {
    const auto letter = [anyCase](char c) {
        return isUpperLetter(c) || (anyCase && isLowerLetter(c));
    };
    if (part.empty() || !letter(part.front()))
        return false;
    return std::all_of(part.begin(), part.end(), [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
    });
}

bool WordList::contains(std::string_view part) const {
    if (part.empty() || part.size() > longestListedWord)
        return false;
    const std::size_t first = slot(upperCaseAscii(part.front()));
    if (!(m_lengths[first] & (std::uint32_t(1) << (part.size() - 1))))
        return false;
    const auto sameWord = [part](std::string_view word) {
        return word.size() == part.size() &&
               std::equal(part.begin(), part.end(), word.begin(),
                          [](char c, char w) { return upperCaseAscii(c) == w; });
    };
    return std::any_of(m_words + m_begin[first], m_words + m_end[first], sameWord);
}

bool isOracleReservedWord(std::string_view part) {
    return reserved.contains(part);
}

std::string oracleUnquotedName(std::string_view part) {
    std::string upper(part);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperCaseAscii);
    return upper;
}

OracleNameFault oracleNameFault(std::string_view part) {
    if (std::any_of(part.begin(), part.end(), [](char c) { return c == '"' || c == '\0'; }))
        return OracleNameFault::quote;
    return part.size() > oracleNameMaxBytes ? OracleNameFault::tooLong : OracleNameFault::none;
}

std::optional<std::pair<std::string_view, std::string_view>>
oracleOwnerAndTable(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    return std::make_pair(name.substr(0, dot), name.substr(dot + 1));
}

} // namespace database
