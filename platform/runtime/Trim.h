#pragma once

#include <string>

namespace runtime {

// Drops leading and trailing characters whose code is 32 or below; bytes of accented letters stay.
std::string trim(const std::string& text);

// Whether trim leaves nothing of `text`.
bool isBlank(const std::string& text);

} // namespace runtime
