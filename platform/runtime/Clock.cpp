#include "runtime/Clock.h"

#include "runtime/HostClock.h"

#include <optional>

namespace runtime {

namespace {

std::optional<DateTime>& fixedToday() {
    static std::optional<DateTime> date;
    return date;
}

} // namespace

DateTime today() {
    if (fixedToday())
        return *fixedToday();
    const std::tm local = localTime(std::time(nullptr));
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void fixToday(const DateTime& date) {
    fixedToday() = DateTime{date.year, date.month, date.day};
}

void followSystemClock() {
    fixedToday().reset();
}

} // namespace runtime
