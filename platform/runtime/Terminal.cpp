#include "runtime/Terminal.h"

#include <cstdio>
#include <iostream>

namespace runtime {

std::optional<std::string> readLine(const std::string& prompt) {
    if (!isTerminal(StandardStream::input))
        return std::nullopt;
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return line;
}

} // namespace runtime
