#include "runtime/Terminal.h"

#include "runtime/Console.h"

#include <atomic>
#include <cstdio>
#include <windows.h>

namespace runtime {

namespace {

// The console's input mode while a hidden line is read, for the handler that gives it back when
// Ctrl-C, Ctrl-Break or closing the window ends the program: the mode belongs to the console, not
// to the process, and would outlive it.
std::atomic<DWORD> savedMode{0};
std::atomic<bool> modeChanged{false};

BOOL WINAPI restoreMode(DWORD) {
    if (modeChanged.exchange(false))
        ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), savedMode.load());
    return FALSE; // the default handler still ends the program
}

} // namespace

// A console, not only a character device such as NUL, which _isatty also accepts.
bool isTerminal(StandardStream stream) {
    const DWORD handles[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(handles[static_cast<int>(stream)]), &mode) != 0;
}

std::optional<std::string> readHiddenLine(const std::string& prompt) {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD shown = 0;
    if (!::GetConsoleMode(input, &shown))
        return std::nullopt;
    writeStandard(StandardStream::error, prompt);
    savedMode = shown;
    ::SetConsoleCtrlHandler(restoreMode, TRUE);
    modeChanged = true;
    const bool hidden = ::SetConsoleMode(input, shown & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
    const std::string line = hidden ? readConsoleLine().value_or("") : std::string();
    if (modeChanged.exchange(false))
        ::SetConsoleMode(input, shown);
    ::SetConsoleCtrlHandler(restoreMode, FALSE);
    // The Enter that was not echoed.
    writeStandard(StandardStream::error, "\n");
    if (line.empty())
        return std::nullopt;
    return line;
}

} // namespace runtime
