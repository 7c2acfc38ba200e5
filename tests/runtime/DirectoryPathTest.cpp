#include "runtime/DirectoryPath.h"
#include "runtime/Directories.h"

#include <gtest/gtest.h>

using runtime::DirectoryPath;
using runtime::HostProfile;

TEST(DirectoryPath, TakesAPathApartAndBuildsItsLines) {
    struct Case {
        std::string directory;
        const HostProfile& profile;
        std::string root;
        std::vector<std::string> names;
        std::string upToOne;
    };
    const Case cases[] = {
        {"/", HostProfile::posix(), "/", {}, "/"},
        {"/home/ana/cargas", HostProfile::posix(), "/", {"home", "ana", "cargas"}, "/home"},
        {"/home//ana/", HostProfile::posix(), "/", {"home", "ana"}, "/home"},
        {"C:\\", HostProfile::windows(), "C:\\", {}, "C:\\"},
        {"C:\\DATOS\\2024", HostProfile::windows(), "C:\\", {"DATOS", "2024"}, "C:\\DATOS"},
        {"d:", HostProfile::windows(), "d:\\", {}, "d:\\"},
    };
    for (const auto& c : cases) {
        const auto path = DirectoryPath::parse(c.directory, c.profile);
        EXPECT_EQ(path.root, c.root) << c.directory;
        EXPECT_EQ(path.names, c.names) << c.directory;
        EXPECT_EQ(path.upTo(0, c.profile), c.root) << c.directory;
        EXPECT_EQ(path.upTo(1, c.profile), c.upToOne) << c.directory;
    }
    EXPECT_EQ(DirectoryPath::parse("/home/ana/cargas", HostProfile::posix())
                  .upTo(3, HostProfile::posix()),
              "/home/ana/cargas");
}

TEST(DirectoryPath, AChildOfARootGetsNoDoubledSeparator) {
    EXPECT_EQ(runtime::childDirectory("/", "home", HostProfile::posix()), "/home");
    EXPECT_EQ(runtime::childDirectory("", "home", HostProfile::posix()), "home");
    EXPECT_EQ(runtime::childDirectory("/home", "ana", HostProfile::posix()), "/home/ana");
    EXPECT_EQ(runtime::childDirectory("C:\\", "DATOS", HostProfile::windows()), "C:\\DATOS");
    EXPECT_EQ(runtime::childDirectory("C:\\DATOS", "2024", HostProfile::windows()),
              "C:\\DATOS\\2024");
}

TEST(DirectoryPath, AbsolutePathsStayAndRelativeOnesJoinTheWorkingDirectory) {
    using runtime::HostProfile;
    EXPECT_EQ(runtime::absolutePath("/datos/local.sqlite", HostProfile::posix()),
              "/datos/local.sqlite");
    EXPECT_EQ(runtime::absolutePath("C:\\datos\\local.sqlite", HostProfile::windows()),
              "C:\\datos\\local.sqlite");
    EXPECT_EQ(runtime::absolutePath("\\\\servidor\\datos", HostProfile::windows()),
              "\\\\servidor\\datos");
    EXPECT_EQ(runtime::absolutePath("local.sqlite"),
              runtime::childDirectory(runtime::workingDirectory(), "local.sqlite",
                                      HostProfile::native()));
    // From the root of the working directory's drive.
    if (HostProfile::native().driveRoots) {
        EXPECT_EQ(runtime::absolutePath("\\datos\\emple.txt"),
                  runtime::workingDirectory().substr(0, 2) + "\\datos\\emple.txt");
    }
}

TEST(DirectoryPath, OnlyAPathFromARootOfItsOwnIsAbsolute) {
    const std::pair<std::string, bool> posix[] = {
        {"/datos", true}, {"/", true}, {"datos", false}, {"", false}, {"C:\\datos", false}};
    for (const auto& [path, absolute] : posix)
        EXPECT_EQ(HostProfile::posix().isAbsolute(path), absolute) << path;
    // "C:datos" goes on from the drive's current directory, "\datos" from the current drive.
    const std::pair<std::string, bool> windows[] = {
        {"C:\\datos", true}, {"c:\\", true},    {"\\\\servidor\\datos", true},
        {"C:datos", false},  {"C:", false},     {"\\datos", false},
        {"datos", false},    {"/datos", false},
    };
    for (const auto& [path, absolute] : windows)
        EXPECT_EQ(HostProfile::windows().isAbsolute(path), absolute) << path;
}
