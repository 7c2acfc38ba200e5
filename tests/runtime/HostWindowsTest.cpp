#include "runtime/Directories.h"
#include "runtime/FormatSettings.h"
#include "runtime/Volumes.h"
#include "support/TempDir.h"
#include "support/VolumePrinter.h"
#include "support/Wine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// The system's own es-ES data, in the ANSI code page (1252: á is 0xE1, é is 0xE9).
TEST(FormatSettings, SpanishRegionalSettingsOfTheSystem) {
    const auto spanish = runtime::FormatSettings::ofLocale("es-ES");
    ASSERT_TRUE(spanish.has_value());
    // Wine's es-ES short date is d/M/yyyy; Windows' own is dd/MM/yyyy.
    if (!underWine()) {
        EXPECT_EQ(spanish->shortDateFormat, "DD/MM/YYYY");
    }
    EXPECT_EQ(spanish->dateSeparator, "/");
    // The short time ends after the minutes.
    EXPECT_EQ(spanish->shortTimeFormat, "H:NN");
    EXPECT_EQ(spanish->longMonthNames[2], "marzo");
    EXPECT_EQ(spanish->longDayNames[3], "mi\xe9rcoles"); // Sunday first
    EXPECT_EQ(spanish->longDayNames[6], "s\xe1"
                                        "bado");
    EXPECT_FALSE(runtime::FormatSettings::ofLocale("xx-NOSUCH").has_value());
    EXPECT_TRUE(runtime::FormatSettings::ofLocale("").has_value()); // the user's own
}

TEST(Volumes, TheDrivesInLetterOrder) {
    const auto volumes = runtime::hostVolumes();
    ASSERT_FALSE(volumes.empty());
    for (const auto& volume : volumes) {
        ASSERT_EQ(volume.root.size(), 3u) << volume.root;
        EXPECT_EQ(volume.root.substr(1), ":\\");
    }
    EXPECT_TRUE(std::is_sorted(volumes.begin(), volumes.end(),
                               [](const auto& a, const auto& b) { return a.root < b.root; }));
    EXPECT_NE(runtime::volumeIndexOf("c:\\windows", volumes), std::string::npos);
}

// A program does not keep a current directory per drive; the run-time layer does.
TEST(Directories, EachDriveRemembersItsLastDirectory) {
    const auto volumes = runtime::hostVolumes();
    TempDir dir;
    const std::string here = std::filesystem::canonical(dir.path()).string();
    const auto other = std::find_if(volumes.begin(), volumes.end(), [&](const auto& volume) {
        return volume.root[0] != here[0] && volume.kind == runtime::Volume::Kind::Fixed;
    });
    if (other == volumes.end())
        GTEST_SKIP() << "needs a second fixed drive";
    const auto own = volumes.begin() + static_cast<long>(runtime::volumeIndexOf(here, volumes));
    const std::string previous = runtime::workingDirectory();
    runtime::changeDirectory(here);
    runtime::changeDirectory(other->root);
    EXPECT_EQ(runtime::lastDirectoryOn(*own, volumes), here);
    EXPECT_EQ(runtime::lastDirectoryOn(*other, volumes), other->root);
    runtime::changeDirectory(previous);
}
