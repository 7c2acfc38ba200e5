#include "runtime/Clock.h"

#include <ctime>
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
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void fixToday(const DateTime& date) {
    fixedToday() = DateTime{date.year, date.month, date.day};
}

void followSystemClock() {
    fixedToday().reset();
}

} // namespace runtime
