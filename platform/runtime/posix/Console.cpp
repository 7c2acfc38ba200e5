#include "runtime/Console.h"

#include <cstdio>
#include <iostream>

namespace runtime {

void writeStandard(StandardStream stream, const std::string& text) {
    std::FILE* file = stream == StandardStream::output ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

std::optional<std::string> readConsoleLine() {
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return line;
}

} // namespace runtime
