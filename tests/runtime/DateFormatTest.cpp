#include "runtime/DateFormat.h"
#include "runtime/Clock.h"
#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <ctime>
#include <tuple>

namespace {

runtime::FormatSettings fixedSettings() {
    runtime::FormatSettings s;
    s.dateSeparator = ".";
    s.shortDateFormat = "DD/MM/YYYY";
    s.shortTimeFormat = "H:NN";
    s.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    s.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    s.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    s.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
    return s;
}

const runtime::DateTime wednesday{2025, 3, 5};
const runtime::DateTime afternoon{2025, 3, 5, 13, 7, 9};

} // namespace

TEST(DateFormat, MasksUnderFixedSettings) {
    struct Case {
        const char* mask;
        runtime::DateTime moment;
        const char* text;
    };
    const Case cases[] = {
        {"YYMD", wednesday, "2535"},
        {"DD/MM/YYYY", wednesday, "05.03.2025"},
        {"DD MM YYYY", wednesday, "05 03 2025"},
        {"DXMXYY", wednesday, "5X3X25"},
        {"M-D-", wednesday, "3-5-"},
        {"M-D", wednesday, "3-5"},
        {"D-", wednesday, "5-"},
        {"", wednesday, "05.03.2025"},
        {"C", wednesday, "05.03.2025"},
        {"T", wednesday, "0:00"},
        {"T", afternoon, "13:07"},
        {"DDD DDDD", wednesday, "Wed Wednesday"},
        {"MMM MMMM", wednesday, "Mar March"},
        {"DDDDD|MMMMMM", wednesday, "Wednesday|March"},
        {"Y|YY|YYY|YYYY|YYYYY", wednesday, "25|25|2025|2025|2025"},
        {"YY YYYY", runtime::DateTime{2005, 1, 9}, "05 2005"},
        {"YYYY", runtime::DateTime{999, 1, 9}, "0999"},
        // A letter typed as separator lengthens the run of a neighbouring part.
        {"DDDMMDYYYY", wednesday, "Wed0352025"},
        {"YYDDDDDM", wednesday, "25Wednesday3"},
        {"H:N:S|HH:NN:SS", wednesday, "0:0:0|00:00:00"},
        {"H:N:S|HH:NN:SS", afternoon, "13:7:9|13:07:09"},
        {"H:MM|HM|H-M", afternoon, "13:07|137|13-7"},
        {"HH:NN MM", afternoon, "13:07 03"},
        {"M", afternoon, "3"},
        {"TT|CC", afternoon, "13:07|05.03.2025"},
        {"AMD|A/P|xdm", wednesday, "A35|A.P|xdm"},
        {"D-M Y,'\"", wednesday, "5-3 25,'\""},
        {"D\xC3\xB1M", wednesday,
         "5\xC3\xB1"
         "3"},
    };
    const runtime::FormatSettings settings = fixedSettings();
    for (const Case& c : cases)
        EXPECT_EQ(runtime::formatDateTime(c.mask, c.moment, settings), c.text) << c.mask;
}

TEST(DateFormat, WeekdaysAcrossMonthsAndYears) {
    const runtime::FormatSettings settings = fixedSettings();
    EXPECT_EQ(runtime::formatDateTime("DDD", runtime::DateTime{2000, 1, 1}, settings), "Sat");
    EXPECT_EQ(runtime::formatDateTime("DDD", runtime::DateTime{2024, 2, 29}, settings), "Thu");
    EXPECT_EQ(runtime::formatDateTime("DDD", runtime::DateTime{2025, 12, 31}, settings), "Wed");
    EXPECT_EQ(runtime::formatDateTime("DDD", runtime::DateTime{1900, 3, 1}, settings), "Thu");
}

TEST(DateFormat, SettingsFormatsCannotExpandIntoThemselves) {
    runtime::FormatSettings settings = fixedSettings();
    settings.shortDateFormat = "C DD T";
    settings.shortTimeFormat = "T HH C";
    EXPECT_EQ(runtime::formatDateTime("", wednesday, settings), "C 05 T");
    EXPECT_EQ(runtime::formatDateTime("C|T", wednesday, settings), "C 05 T|T 00 C");
}

TEST(DateFormat, CurrentSettingsCanBeReplaced) {
    const runtime::FormatSettings previous = runtime::FormatSettings::current();
    runtime::FormatSettings::setCurrent(fixedSettings());
    EXPECT_EQ(runtime::formatDateTime("DD/MM", wednesday), "05.03");
    runtime::FormatSettings::setCurrent(previous);
    EXPECT_EQ(runtime::FormatSettings::current().shortDateFormat, previous.shortDateFormat);
}

TEST(DateFormat, SpanishLocaleGivesSpanishNamesAndFormats) {
    const auto spanish = runtime::FormatSettings::ofLocale("es_ES.UTF-8");
    if (!spanish)
        GTEST_SKIP() << "the es_ES.UTF-8 locale is not installed (locale-gen es_ES.UTF-8)";
    EXPECT_EQ(spanish->dateSeparator, "/");
    EXPECT_EQ(runtime::formatDateTime("DDDD D MMMM YYYY", wednesday, *spanish),
              "mi\xC3\xA9rcoles 5 marzo 2025");
    EXPECT_EQ(runtime::formatDateTime("DDD MMM", runtime::DateTime{2025, 3, 1}, *spanish),
              "s\xC3\xA1"
              "b mar");
    EXPECT_EQ(runtime::formatDateTime("", wednesday, *spanish), "05/03/25");
    EXPECT_EQ(runtime::formatDateTime("T", wednesday, *spanish), "00:00");
}

TEST(Clock, TodayIsTheFixedDateAtMidnightOrTheHostsDate) {
    runtime::fixToday(afternoon);
    const runtime::DateTime fixed = runtime::today();
    EXPECT_EQ(runtime::formatDateTime("YYYY-MM-DD HH:NN:SS", fixed, runtime::FormatSettings{}),
              "2025-03-05 00:00:00");
    runtime::followSystemClock();
    const auto localDate = [] {
        const std::time_t now = std::time(nullptr);
        const std::tm local = *std::localtime(&now);
        return std::tuple(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    };
    const auto before = localDate();
    const runtime::DateTime host = runtime::today();
    const auto after = localDate();
    const auto read = std::tuple(host.year, host.month, host.day);
    EXPECT_TRUE(read == before || read == after);
    EXPECT_EQ(host.hour, 0);
}
