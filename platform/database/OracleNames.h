#pragma once

// The grammar of Oracle names, which the driver's SQL and the loader's control file both follow.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace database {

// A byte in upper case when it is an ASCII letter; no other is changed, whatever the locale: its
// rules would fold some letters to others (the Turkish dotless i).
constexpr char upperCaseAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The longest word of the lists isWordInAnyCase searches.
inline constexpr std::size_t longestListedWord = 32;

// Whether `words` is a list isWordInAnyCase can search: in upper case, in the order
// std::binary_search needs, no word longer than longestListedWord. Checked where each list
// is made.
template <std::size_t N> constexpr bool isWordList(const std::string_view (&words)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i].size() > longestListedWord || (i > 0 && !(words[i - 1] < words[i])))
            return false;
        for (char c : words[i]) {
            if (upperCaseAscii(c) != c)
                return false;
        }
    }
    return true;
}

// Whether `part`, in whatever case, is one of `words`. The upper-case copy is made on the stack:
// names are looked up in several lists, once per column.
template <std::size_t N>
bool isWordInAnyCase(const std::string_view (&words)[N], std::string_view part) {
    if (part.size() > longestListedWord)
        return false;
    char upper[longestListedWord];
    std::transform(part.begin(), part.end(), upper, upperCaseAscii);
    // Byte by byte, unsigned, as std::string_view orders them: the words are short and most
    // differ early, where a call to compare them would cost more than the comparison.
    const auto before = [](std::string_view a, std::string_view b) {
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            if (a[i] != b[i])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        }
        return a.size() < b.size();
    };
    return std::binary_search(std::begin(words), std::end(words),
                              std::string_view(upper, part.size()), before);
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
