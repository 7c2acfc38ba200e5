#include "runtime/Terminal.h"

#include "runtime/Console.h"

#include <atomic>
#include <cstdio>
#include <io.h>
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
    writeStandard(StandardStream::error, prompt);
    savedMode = shown;
    ::SetConsoleCtrlHandler(restoreMode, TRUE);
    modeChanged = true;
    std::optional<std::string> line;
    if (::SetConsoleMode(input, shown & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)))
        line = readConsoleLine();
    if (modeChanged.exchange(false))
        ::SetConsoleMode(input, shown);
    ::SetConsoleCtrlHandler(restoreMode, FALSE);
    // The Enter that was not echoed.
    writeStandard(StandardStream::error, "\n");
    if (line && line->empty())
        line.reset();
    return line;
}

} // namespace runtime
