#pragma once

#include <optional>
#include <string>

namespace runtime {

enum class StandardStream { input, output, error };

bool isTerminal(StandardStream stream);

// Shows `prompt` and reads one line from the terminal, the typed characters not shown: for
// passwords. Every way out (Enter, end of input, Ctrl-C, Ctrl-Z, SIGTERM) leaves the terminal as
// it was; after a stop and a resume the characters stay hidden. Nothing when standard input is
// not a terminal or nothing was typed before the end of input.
std::optional<std::string> readHiddenLine(const std::string& prompt);

// The same with the typed characters shown; the prompt goes to standard error.
std::optional<std::string> readLine(const std::string& prompt);

} // namespace runtime
