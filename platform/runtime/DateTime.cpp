#include "runtime/DateTime.h"

namespace runtime {

int dayOfWeek(const DateTime& moment) {
    // Sakamoto's method: month offsets of a year that starts in March.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int year = moment.month < 3 ? moment.year - 1 : moment.year;
    return (year + year / 4 - year / 100 + year / 400 + offsets[moment.month - 1] + moment.day) % 7;
}

} // namespace runtime
