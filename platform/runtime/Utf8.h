#pragma once

#include <string>

namespace runtime {

// Text in the host's narrow encoding as UTF-8, which libraries such as SQLite take for paths,
// names and statements: the same bytes on hosts whose narrow encoding is UTF-8, converted from
// the ANSI code page on Windows.
std::string utf8FromNarrow(const std::string& text);

// The reverse, for what such a library hands back. A character the ANSI code page lacks becomes
// its default character ('?'), never a look-alike that would name something else.
std::string narrowFromUtf8(const std::string& text);

} // namespace runtime
