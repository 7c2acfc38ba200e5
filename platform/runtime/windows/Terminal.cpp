#include "runtime/Terminal.h"

#include <cstdio>
#include <io.h>
#include <iostream>
#include <windows.h>

namespace runtime {

bool isTerminal(StandardStream stream) {
    switch (stream) {
    case StandardStream::input:
        return _isatty(_fileno(stdin)) != 0;
    case StandardStream::output:
        return _isatty(_fileno(stdout)) != 0;
    case StandardStream::error:
        break;
    }
    return _isatty(_fileno(stderr)) != 0;
}

std::optional<std::string> readHiddenLine(const std::string& prompt) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD shown = 0;
    // A console, not only a character device such as NUL, which _isatty also accepts.
    if (!isTerminal(StandardStream::input) || !::GetConsoleMode(input, &shown))
        return std::nullopt;
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    if (!::SetConsoleMode(input, shown & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)))
        return std::nullopt;
    std::string line;
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    ::SetConsoleMode(input, shown);
    // The Enter that was not echoed.
    std::fputs("\n", stderr);
    if (!read)
        return std::nullopt;
    return line;
}

} // namespace runtime
