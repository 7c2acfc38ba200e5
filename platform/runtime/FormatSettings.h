#pragma once

#include <array>
#include <optional>
#include <string>

namespace runtime {

// The regional settings the date formatter prints with, in the host's narrow encoding. The two
// formats are masks of the formatter (see DateFormat.h) made of D, M, Y, H, N, S, "/" and
// literal characters.
struct FormatSettings {
    std::string dateSeparator;
    std::string shortDateFormat;
    std::string shortTimeFormat;
    std::array<std::string, 7> shortDayNames; // Sunday first
    std::array<std::string, 7> longDayNames;
    std::array<std::string, 12> shortMonthNames;
    std::array<std::string, 12> longMonthNames;

    // The settings of a locale of the host ("" names the user's own, as the environment or the
    // system's regional options set it); none when the host does not have that locale.
    static std::optional<FormatSettings> ofLocale(const std::string& name);

    // The settings the program formats with: the user's locale, read at the first call (the
    // "C" locale's when the user's cannot be loaded), unless replaced.
    static const FormatSettings& current();
    static void setCurrent(const FormatSettings& settings);
};

} // namespace runtime
