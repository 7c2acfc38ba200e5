#include "runtime/Trim.h"

namespace runtime {

namespace {

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string trim(const std::string& text) {
    std::string::size_type first = 0;
    auto last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

} // namespace runtime
