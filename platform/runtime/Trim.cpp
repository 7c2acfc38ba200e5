#include "runtime/Trim.h"

#include <algorithm>

namespace runtime {

namespace {

bool isBlankCharacter(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string trim(const std::string& text) {
    std::string::size_type first = 0;
    auto last = text.size();
    while (first < last && isBlankCharacter(text[first]))
        ++first;
    while (last > first && isBlankCharacter(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), isBlankCharacter);
}

} // namespace runtime
