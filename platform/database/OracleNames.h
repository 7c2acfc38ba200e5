#pragma once

// The grammar of Oracle names, which the driver's SQL and the loader's control file both follow.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace database {

// Whether a word list is in the order std::binary_search needs; checked where each list is made.
template <std::size_t N> constexpr bool isSortedWords(const std::string_view (&words)[N]) {
    for (std::size_t i = 1; i < N; ++i) {
        if (!(words[i - 1] < words[i]))
            return false;
    }
    return true;
}

// The most bytes a part of an Oracle name holds (from 12.2; 30 before).
inline constexpr std::size_t oracleNameMaxBytes = 128;

// Why no Oracle identifier, quoted or not, can be `part`: it holds a double quote or a NUL, or is
// longer than oracleNameMaxBytes; nothing when one can.
enum class OracleNameFault { none, quote, tooLong };
OracleNameFault oracleNameFault(std::string_view part);

// Whether `part` has the shape of an unquoted Oracle identifier: a letter first, then letters,
// digits, _, $ and #. The letters are upper case, as the dictionary keeps an unquoted name, or
// of either case for a name of a database whose names ignore case (`anyCase`).
bool isOracleIdentifierShaped(std::string_view part, bool anyCase);

// Whether `part`, in whatever case, is one of the words Oracle SQL reserves.
bool isOracleReservedWord(std::string_view part);

// The name an unquoted identifier stands for: its letters in upper case.
std::string oracleUnquotedName(std::string_view part);

// A listed name of another schema's table, OWNER.TABLE, as its two parts; nothing for a name
// without a dot. The first dot ends the owner.
std::optional<std::pair<std::string_view, std::string_view>>
oracleOwnerAndTable(std::string_view name);

} // namespace database
