#include "runtime/HostLocale.h"

#include <langinfo.h>
#include <locale.h>

namespace runtime {

namespace {

// A strftime format as a formatter mask. Composite conversions are expanded, the padding flags
// "-" and "_" give the short forms, and conversions without a counterpart (AM/PM, time zone,
// week numbers...) are left out, so 12-hour formats read as 24-hour ones.
std::string maskOfStrftime(const std::string& format) {
    std::string mask;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            mask += format[i];
            continue;
        }
        bool unpadded = false;
        bool zeroPadded = false;
        for (++i; i < format.size() && std::string("-_0^#EO").find(format[i]) != std::string::npos;
             ++i) {
            unpadded = unpadded || format[i] == '-' || format[i] == '_';
            zeroPadded = zeroPadded || format[i] == '0';
        }
        if (i == format.size())
            break;
        switch (format[i]) {
        case 'd':
            mask += unpadded ? "D" : "DD";
            break;
        case 'e':
            mask += zeroPadded ? "DD" : "D";
            break;
        case 'm':
            mask += unpadded ? "M" : "MM";
            break;
        case 'y':
            mask += "YY";
            break;
        case 'Y':
            mask += "YYYY";
            break;
        case 'a':
            mask += "DDD";
            break;
        case 'A':
            mask += "DDDD";
            break;
        case 'b':
        case 'h':
            mask += "MMM";
            break;
        case 'B':
            mask += "MMMM";
            break;
        case 'H':
        case 'I':
            mask += unpadded ? "H" : "HH";
            break;
        case 'k':
        case 'l':
            mask += zeroPadded ? "HH" : "H";
            break;
        case 'M':
            mask += unpadded ? "N" : "NN";
            break;
        case 'S':
            mask += unpadded ? "S" : "SS";
            break;
        case 'D':
            mask += maskOfStrftime("%m/%d/%y");
            break;
        case 'F':
            mask += maskOfStrftime("%Y-%m-%d");
            break;
        case 'T':
            mask += maskOfStrftime("%H:%M:%S");
            break;
        case 'R':
            mask += maskOfStrftime("%H:%M");
            break;
        case 'r':
            mask += maskOfStrftime("%I:%M:%S");
            break;
        case '%':
            mask += '%';
            break;
        default:
            break;
        }
    }
    return mask;
}

} // namespace

std::optional<FormatSettings> readHostLocale(const std::string& name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return std::nullopt;
    const auto info = [locale](nl_item item) { return std::string(nl_langinfo_l(item, locale)); };
    FormatSettings settings;
    settings.shortDateFormat = maskOfStrftime(info(D_FMT));
    settings.shortTimeFormat = maskOfStrftime(info(T_FMT));
    for (int i = 0; i < 7; ++i) {
        settings.shortDayNames[i] = info(ABDAY_1 + i);
        settings.longDayNames[i] = info(DAY_1 + i);
    }
    for (int i = 0; i < 12; ++i) {
        settings.shortMonthNames[i] = info(ABMON_1 + i);
        settings.longMonthNames[i] = info(MON_1 + i);
    }
    freelocale(locale);
    return settings;
}

} // namespace runtime
