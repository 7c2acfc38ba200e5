#pragma once

#include <ctime>

namespace runtime {

// `time` in the host's local time zone.
std::tm localTime(std::time_t time);

} // namespace runtime
