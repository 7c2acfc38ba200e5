#include "runtime/Paths.h"
#include "runtime/TextFile.h"
#include "runtime/Trim.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

using runtime::HostProfile;

TEST(Paths, SplittingFollowsTheProfile) {
    const auto& win = HostProfile::windows();
    const auto& posix = HostProfile::posix();
    EXPECT_EQ(runtime::extractFilePath("C:\\DATOS\\EMPLE.ctl", win), "C:\\DATOS\\");
    EXPECT_EQ(runtime::extractFilePath("C:EMPLE.ctl", win), "C:");
    EXPECT_EQ(runtime::extractFilePath("EMPLE.ctl", win), "");
    EXPECT_EQ(runtime::extractFilePath("/tmp/a\\b.ctl", posix), "/tmp/");
}

TEST(Paths, MissingDirectoriesUnderTheWindowsRules) {
    const std::set<std::string> existing{"C:\\DATOS"};
    const auto exists = [&](const std::string& d) { return existing.count(d) > 0; };
    const auto& win = HostProfile::windows();
    using List = std::vector<std::string>;
    EXPECT_EQ(runtime::missingDirectories("C:\\DATOS\\A\\B\\", win, exists),
              (List{"C:\\DATOS\\A", "C:\\DATOS\\A\\B"}));
    EXPECT_EQ(runtime::missingDirectories("C:\\DATOS\\", win, exists), List{});
    EXPECT_EQ(runtime::missingDirectories("D:\\", win, exists), List{}); // a bare drive
    EXPECT_EQ(runtime::missingDirectories("D:", win, exists), List{});
    EXPECT_EQ(runtime::missingDirectories("", win, exists), List{});
    EXPECT_EQ(runtime::missingDirectories("D:X:Y", win, exists), (List{"D:X:", "D:X:Y"}));
    EXPECT_EQ(runtime::missingDirectories("AB:", win, exists), List{"AB:"});
    EXPECT_EQ(runtime::missingDirectories("\\\\srv\\share\\x", win, exists),
              (List{"\\\\srv", "\\\\srv\\share", "\\\\srv\\share\\x"}));
}

TEST(Paths, MissingDirectoriesUnderThePosixRules) {
    const auto none = [](const std::string& d) { return d == "/srv"; };
    using List = std::vector<std::string>;
    EXPECT_EQ(runtime::missingDirectories("/srv/a/b/", HostProfile::posix(), none),
              (List{"/srv/a", "/srv/a/b"}));
    EXPECT_EQ(runtime::missingDirectories("/", HostProfile::posix(), none), List{});
    EXPECT_EQ(runtime::missingDirectories("rel/x/", HostProfile::posix(), none),
              (List{"rel", "rel/x"}));
}

TEST(Paths, ForceDirectoryMakesEveryMissingLevel) {
    TempDir dir;
    const std::string file = dir / "a/b/c/x.ctl";
    runtime::forceDirectoryOf(file);
    EXPECT_TRUE(runtime::isDirectory(dir / "a/b/c"));
    runtime::TextFile(file).close();
}

TEST(Paths, APlainFileInTheWayFailsSilentlyThenTheFileFails) {
    TempDir dir;
    writeFile(dir / "a", "not a directory");
    const std::string file = dir / "a/b/x.ctl";
    EXPECT_NO_THROW(runtime::forceDirectoryOf(file));
    EXPECT_EQ(readFile(dir / "a"), "not a directory");
    try {
        runtime::TextFile f(file);
        FAIL() << "the file was created";
    } catch (const runtime::IoError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
}

TEST(Trim, DropsCodes32AndBelowOnly) {
    const std::pair<std::string, std::string> cases[] = {
        {"  a b \t", "a b"},        {"\x01\x1f x\r\n", "x"}, {" \t ", ""}, {"", ""},
        {"\xc3\xa1", "\xc3\xa1"}, // an accented letter stays
        {"\xa0x\xa0", "\xa0x\xa0"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(runtime::trim(in), out);
}
