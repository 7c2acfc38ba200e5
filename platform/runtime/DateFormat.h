#pragma once

#include "runtime/DateTime.h"
#include "runtime/FormatSettings.h"

#include <string>

namespace runtime {

// Formats a moment with a mask read from left to right, a run of one letter being one field:
//   D  day; DD with a leading zero; DDD abbreviated, DDDD (or longer) full weekday name
//   M  month; MM with a leading zero; MMM abbreviated, MMMM (or longer) full month name; a run
//      of M whose nearest preceding field is an H run prints the minute instead
//   Y, YY  the year's last two digits; three or more: all four digits
//   H, N, S  hour, minute, second; a run of two or more with a leading zero
//   T  the time in the short time format; C  the date in the short date format
//   /  the date separator
// Every other character, other letters ("A" included) and lower-case ones, prints as itself. An
// empty mask prints the date in the short date format. Text is in the host's narrow encoding.
std::string formatDateTime(const std::string& mask, const DateTime& moment,
                           const FormatSettings& settings = FormatSettings::current());

} // namespace runtime
