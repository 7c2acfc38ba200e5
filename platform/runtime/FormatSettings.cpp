#include "runtime/FormatSettings.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace runtime {

namespace {

// The length of the UTF-8 (or single-byte) character starting with `lead`.
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The host writes the separator into its date format; the formatter's masks write "/" for it.
void separateWithSlash(FormatSettings& settings) {
    std::string& mask = settings.shortDateFormat;
    const auto first = mask.find_first_not_of("DMY");
    settings.dateSeparator =
        first == std::string::npos
            ? std::string("/")
            : mask.substr(first, characterLength(static_cast<unsigned char>(mask[first])));
    if (settings.dateSeparator == "/")
        return;
    for (auto at = mask.find(settings.dateSeparator); at != std::string::npos;
         at = mask.find(settings.dateSeparator, at + 1)) {
        mask.replace(at, settings.dateSeparator.size(), "/");
    }
}

// A short time shows hours and minutes: whatever follows the minutes goes.
std::string withoutSeconds(const std::string& mask) {
    const auto minutes = mask.find('N');
    if (minutes == std::string::npos)
        return mask;
    const auto end = mask.find_first_not_of('N', minutes);
    return end == std::string::npos ? mask : mask.substr(0, end);
}

#ifdef _WIN32

std::string narrow(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    return result;
}

std::wstring wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1)
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, result.data(), size);
    return result;
}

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

std::optional<FormatSettings> readLocale(const std::string& name) {
    const std::wstring wideName = wide(name);
    const wchar_t* locale = name.empty() ? LOCALE_NAME_USER_DEFAULT : wideName.c_str();
    if (!name.empty() && !IsValidLocaleName(locale))
        return std::nullopt;
    FormatSettings settings;
    settings.shortDateFormat = maskOfPicture(localeInfo(locale, LOCALE_SSHORTDATE));
    settings.shortTimeFormat =
        withoutSeconds(maskOfPicture(localeInfo(locale, LOCALE_STIMEFORMAT)));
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
    separateWithSlash(settings);
    return settings;
}

#else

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

std::optional<FormatSettings> readLocale(const std::string& name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return std::nullopt;
    const auto info = [locale](nl_item item) { return std::string(nl_langinfo_l(item, locale)); };
    FormatSettings settings;
    settings.shortDateFormat = maskOfStrftime(info(D_FMT));
    settings.shortTimeFormat = withoutSeconds(maskOfStrftime(info(T_FMT)));
    for (int i = 0; i < 7; ++i) {
        settings.shortDayNames[i] = info(ABDAY_1 + i);
        settings.longDayNames[i] = info(DAY_1 + i);
    }
    for (int i = 0; i < 12; ++i) {
        settings.shortMonthNames[i] = info(ABMON_1 + i);
        settings.longMonthNames[i] = info(MON_1 + i);
    }
    freelocale(locale);
    separateWithSlash(settings);
    return settings;
}

#endif

FormatSettings& process() {
    // The "C" locale exists on every POSIX host; the Windows user default always reads.
    static FormatSettings settings = [] {
        if (auto user = readLocale(""))
            return *user;
        return *readLocale("C");
    }();
    return settings;
}

} // namespace

std::optional<FormatSettings> FormatSettings::ofLocale(const std::string& name) {
    return readLocale(name);
}

const FormatSettings& FormatSettings::current() {
    return process();
}

void FormatSettings::setCurrent(const FormatSettings& settings) {
    process() = settings;
}

} // namespace runtime
