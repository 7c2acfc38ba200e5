#pragma once

#include <optional>
#include <string>

namespace runtime {

enum class StandardStream { input, output, error };

bool isTerminal(StandardStream stream);

// Shows `prompt` on standard error and reads one line from the terminal on standard input, the
// typed characters not shown: for passwords. Nothing when standard input is not a terminal or
// ends before a line.
std::optional<std::string> readHiddenLine(const std::string& prompt);

// The same with the typed characters shown.
std::optional<std::string> readLine(const std::string& prompt);

} // namespace runtime
