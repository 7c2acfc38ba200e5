#include "runtime/ShellWord.h"

#include <cstring>

namespace runtime {

std::string shellWord(const std::string& value, const HostProfile& profile) {
    std::string word;
    if (profile.shellQuoting == HostProfile::ShellQuoting::commandInterpreter) {
        // Blanks stay: the loader splits its own arguments the way the command line shows them.
        for (char c : value) {
            if (c == '%')
                word += '%';
            else if (c != '\0' && std::strchr("^&|<>", c))
                word += '^';
            word += c;
        }
        return word;
    }
    const bool plain =
        value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                "0123456789_@%+=:,./-") == std::string::npos;
    if (plain)
        return value;
    word = "'";
    for (char c : value)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

} // namespace runtime
