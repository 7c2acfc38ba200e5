#include "runtime/HostLocale.h"
#include "runtime/windows/WideText.h"

#include <windows.h>

namespace runtime {

namespace {

std::wstring localeInfo(const wchar_t* locale, LCTYPE item) {
    wchar_t buffer[128] = {};
    GetLocaleInfoEx(locale, item, buffer, 128);
    return buffer;
}

// A Windows date or time picture ("dd/MM/yyyy", "HH:mm", 'quoted' text) as a formatter mask;
// eras and AM/PM designators are left out.
std::string maskOfPicture(const std::wstring& picture) {
    std::wstring mask;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const wchar_t c = picture[i];
        if (c == L'\'') {
            for (++i; i < picture.size() && picture[i] != L'\''; ++i)
                mask += picture[i];
            continue;
        }
        switch (c) {
        case L'd':
            mask += L'D';
            break;
        case L'y':
            mask += L'Y';
            break;
        case L'h':
        case L'H':
            mask += L'H';
            break;
        case L'm':
            mask += L'N';
            break;
        case L's':
            mask += L'S';
            break;
        case L'g':
        case L't':
            break;
        default:
            mask += c;
        }
    }
    return narrow(mask);
}

} // namespace

std::optional<FormatSettings> readHostLocale(const std::string& name) {
    const std::wstring wideName = wide(name);
    const wchar_t* locale = name.empty() ? LOCALE_NAME_USER_DEFAULT : wideName.c_str();
    if (!name.empty() && !IsValidLocaleName(locale))
        return std::nullopt;
    FormatSettings settings;
    settings.shortDateFormat = maskOfPicture(localeInfo(locale, LOCALE_SSHORTDATE));
    settings.shortTimeFormat = maskOfPicture(localeInfo(locale, LOCALE_STIMEFORMAT));
    for (int i = 0; i < 7; ++i) {
        // The host's week starts on Monday.
        const int day = (i + 1) % 7;
        settings.shortDayNames[day] = narrow(localeInfo(locale, LOCALE_SABBREVDAYNAME1 + i));
        settings.longDayNames[day] = narrow(localeInfo(locale, LOCALE_SDAYNAME1 + i));
    }
    for (int i = 0; i < 12; ++i) {
        settings.shortMonthNames[i] = narrow(localeInfo(locale, LOCALE_SABBREVMONTHNAME1 + i));
        settings.longMonthNames[i] = narrow(localeInfo(locale, LOCALE_SMONTHNAME1 + i));
    }
    return settings;
}

} // namespace runtime
