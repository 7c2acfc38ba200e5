#pragma once

// The grammar of Oracle names, which the driver's SQL and the loader's control file both follow.

#include <cstddef>
#include <cstdint>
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

// The longest word of a WordList.
inline constexpr std::size_t longestListedWord = 32;

// Whether `words` can make a WordList: in upper case, in alphabetical order (so that the words of
// a first letter are together), none empty or longer than longestListedWord. Checked where each
// list is made.
template <std::size_t N> constexpr bool isWordList(const std::string_view (&words)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i].empty() || words[i].size() > longestListedWord ||
            (i > 0 && !(words[i - 1] < words[i])))
            return false;
        for (char c : words[i]) {
            if (upperCaseAscii(c) != c)
                return false;
        }
    }
    return true;
}

// Upper-case words that names are looked up among in any case, such as a language's reserved
// words: a list isWordList accepts.
class WordList {
public:
    template <std::size_t N>
    constexpr WordList(const std::string_view (&words)[N]) : m_words(words) {
        for (std::size_t i = 0; i < N; ++i) {
            const std::size_t first = slot(words[i].front());
            m_lengths[first] |= std::uint32_t(1) << (words[i].size() - 1);
            if (m_end[first] == 0)
                m_begin[first] = i;
            m_end[first] = i + 1;
        }
    }

    // Whether `part`, in whatever case, is one of the words.
    bool contains(std::string_view part) const;

private:
    static constexpr std::size_t slot(char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<std::size_t>(c - 'A') : 26;
    }

    const std::string_view* m_words;
    // For each first letter, the lengths of its words, a bit each, and the stretch of the list
    // that holds them: the names of a table's columns are looked up one by one, most are told
    // from every word by the lengths alone and the others are compared with a few words.
    std::uint32_t m_lengths[27] = {};
    std::size_t m_begin[27] = {};
    std::size_t m_end[27] = {};
};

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
