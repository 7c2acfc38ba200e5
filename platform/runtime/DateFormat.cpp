#include "runtime/DateFormat.h"

#include <cstdio>

namespace runtime {

namespace {

bool isFieldLetter(char c, bool nested) {
    switch (c) {
    case 'D':
    case 'M':
    case 'Y':
    case 'H':
    case 'N':
    case 'S':
        return true;
    case 'T':
    case 'C':
        return !nested;
    default:
        return false;
    }
}

// The number with at least `digits` digits, zeros in front.
std::string padded(int value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

// A one- or two-digit field: a run of two or more gives the leading zero.
std::string number(int value, std::size_t run) {
    return padded(value, run >= 2 ? 2 : 1);
}

std::string format(const std::string& mask, const DateTime& moment, const FormatSettings& settings,
                   bool nested);

std::string fieldText(char letter, std::size_t run, bool afterHour, const DateTime& moment,
                      const FormatSettings& settings) {
    const int weekday = dayOfWeek(moment);
    const int month = moment.month - 1;
    switch (letter) {
    case 'D':
        return run <= 2   ? number(moment.day, run)
               : run == 3 ? settings.shortDayNames.at(weekday)
                          : settings.longDayNames.at(weekday);
    case 'M':
        if (afterHour)
            return number(moment.minute, run);
        return run <= 2   ? number(moment.month, run)
               : run == 3 ? settings.shortMonthNames.at(month)
                          : settings.longMonthNames.at(month);
    case 'Y':
        return run <= 2 ? padded(moment.year % 100, 2) : padded(moment.year, 4);
    case 'H':
        return number(moment.hour, run);
    case 'N':
        return number(moment.minute, run);
    case 'S':
        return number(moment.second, run);
    case 'T':
        return format(settings.shortTimeFormat, moment, settings, true);
    default:
        return format(settings.shortDateFormat, moment, settings, true);
    }
}

// The settings' own formats are formatted `nested`: a "T" or "C" in them prints as a letter, so
// that no format can expand into itself.
std::string format(const std::string& mask, const DateTime& moment, const FormatSettings& settings,
                   bool nested) {
    std::string text;
    bool afterHour = false;
    for (std::size_t i = 0; i < mask.size();) {
        const char c = mask[i];
        if (!isFieldLetter(c, nested)) {
            text += c == '/' ? settings.dateSeparator : std::string(1, c);
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < mask.size() && mask[i + run] == c)
            ++run;
        text += fieldText(c, run, afterHour, moment, settings);
        afterHour = c == 'H';
        i += run;
    }
    return text;
}

} // namespace

std::string formatDateTime(const std::string& mask, const DateTime& moment,
                           const FormatSettings& settings) {
    if (mask.empty())
        return format(settings.shortDateFormat, moment, settings, true);
    return format(mask, moment, settings, false);
}

} // namespace runtime
