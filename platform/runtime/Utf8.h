#pragma once

#include <string>

namespace runtime {

// Text in the host's narrow encoding as UTF-8, which libraries such as SQLite take for paths:
// the same bytes on hosts whose narrow encoding is UTF-8, converted from the ANSI code page on
// Windows.
std::string utf8FromNarrow(const std::string& text);

} // namespace runtime
