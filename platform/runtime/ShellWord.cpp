#include "runtime/ShellWord.h"

#include <cstring>

namespace runtime {

namespace {

// The loader's C run-time splits its command line at blanks and tabs outside double quotes and
// reads 2n backslashes and a quote as n backslashes and a quote mark, 2n+1 and a quote as n and
// a quote of the value. The command interpreter reads the same quotes as its own, acts on
// ^ & | < > only outside them, takes ^" as a plain quote that opens nothing, and halves %%
// everywhere in a batch file. So each quote written flips the interpreter's reading, which is
// followed here; the closing one is written ^" when the interpreter is outside, so that the rest
// of the line starts outside again.
std::string interpreterWord(const std::string& value) {
    const bool quoted = value.find_first_of(" \t\"") != std::string::npos;
    std::string word;
    bool betweenQuotes = false;
    const auto put = [&](char c) {
        if (c == '%')
            word += '%';
        else if (!betweenQuotes && c != '\0' && std::strchr("^&|<>", c))
            word += '^';
        word += c;
    };
    const auto putQuote = [&](bool closing) {
        if (closing && !betweenQuotes) {
            word += "^\"";
            return;
        }
        word += '"';
        betweenQuotes = !betweenQuotes;
    };
    if (quoted)
        putQuote(false);
    std::size_t backslashes = 0;
    for (char c : value) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        word.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        if (c == '"')
            putQuote(false);
        else
            put(c);
    }
    word.append(quoted ? 2 * backslashes : backslashes, '\\');
    if (quoted)
        putQuote(true);
    return word;
}

std::string posixWord(const std::string& value) {
    const bool plain =
        value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                "0123456789_@%+=:,./-") == std::string::npos;
    if (plain)
        return value;
    std::string word = "'";
    for (char c : value)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

} // namespace

std::string shellWord(const std::string& value, const HostProfile& profile) {
    return profile.shellQuoting == HostProfile::ShellQuoting::commandInterpreter
               ? interpreterWord(value)
               : posixWord(value);
}

} // namespace runtime
