#pragma once

#include <string>

namespace runtime {

// Conversions between UTF-16 and a code page of the host (the ANSI code page by default).
std::wstring wide(const std::string& text, unsigned codePage = 0);
std::string narrow(const std::wstring& text, unsigned codePage = 0);

} // namespace runtime
