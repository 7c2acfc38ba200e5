#include "runtime/Terminal.h"

#include "runtime/Console.h"

#include <iostream>

namespace runtime {

std::optional<std::string> readLine(const std::string& prompt) {
    if (!isTerminal(StandardStream::input))
        return std::nullopt;
    writeStandard(StandardStream::error, prompt);
    return readConsoleLine();
}

} // namespace runtime
