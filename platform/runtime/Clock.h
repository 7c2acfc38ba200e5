#pragma once

#include "runtime/DateTime.h"

namespace runtime {

// Today's date at midnight: the host's local date, unless a test fixed another one.
DateTime today();

// Makes today() return `date` (its time of day is dropped) until followSystemClock().
void fixToday(const DateTime& date);
void followSystemClock();

} // namespace runtime
