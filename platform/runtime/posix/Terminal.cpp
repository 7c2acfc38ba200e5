#include "runtime/Terminal.h"

#include <bsd/readpassphrase.h>
#include <string.h>
#include <unistd.h>

namespace runtime {

namespace {

int descriptor(StandardStream stream) {
    switch (stream) {
    case StandardStream::input:
        return STDIN_FILENO;
    case StandardStream::output:
        return STDOUT_FILENO;
    case StandardStream::error:
        break;
    }
    return STDERR_FILENO;
}

} // namespace

bool isTerminal(StandardStream stream) {
    return ::isatty(descriptor(stream)) == 1;
}

// libbsd's readpassphrase asks on the controlling terminal and catches the signals that could
// leave it without echo (SIGINT, SIGTERM, SIGHUP, SIGQUIT and the job-control ones): the terminal
// is restored before the signal takes its course, and after SIGTSTP and a resume the echo is
// turned off again and the line read anew.
std::optional<std::string> readHiddenLine(const std::string& prompt) {
    if (!isTerminal(StandardStream::input))
        return std::nullopt;
    char typed[1024];
    const char* read = ::readpassphrase(prompt.c_str(), typed, sizeof typed, RPP_REQUIRE_TTY);
    std::optional<std::string> line;
    if (read && *read)
        line = read;
    ::explicit_bzero(typed, sizeof typed);
    return line;
}

} // namespace runtime
