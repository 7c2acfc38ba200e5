#include "runtime/TextFile.h"
#include "runtime/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

using runtime::HostProfile;
using runtime::IoError;
using runtime::TextFile;

TEST(TextFile, WritesExactBytesWithTheProfileLineEnd) {
    TempDir dir;
    for (const HostProfile* profile : {&HostProfile::windows(), &HostProfile::posix()}) {
        const std::string path = dir / "out.txt";
        TextFile file(path, *profile);
        file.write("a\tb");
        file.writeLine();
        file.writeLine("c");
        file.close();
        EXPECT_EQ(readFile(path), "a\tb" + profile->lineEnd + "c" + profile->lineEnd);
    }
}

TEST(TextFile, TruncatesAnExistingFile) {
    TempDir dir;
    writeFile(dir / "old.txt", "a much longer previous content\n");
    TextFile file(dir / "old.txt");
    file.write("new");
    file.close();
    EXPECT_EQ(readFile(dir / "old.txt"), "new");
}

TEST(IoError, MessagesByCode) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},     {3, "Invalid filename"}, {4, "Too many open files"},
        {5, "File access denied"}, {32, "I/O error 32"},    {0, "I/O error 0"},
    };
    for (const auto& [code, message] : cases) {
        EXPECT_EQ(IoError(code).what(), std::string(message));
        EXPECT_EQ(IoError(code).code(), code);
    }
}

TEST(HostProfile, WindowsCodesAreTheSystemsOwn) {
    EXPECT_STREQ(HostProfile::windows().ioError(3).what(), "Invalid filename");
    EXPECT_STREQ(HostProfile::windows().ioError(5).what(), "File access denied");
    EXPECT_STREQ(HostProfile::windows().ioError(112).what(), "I/O error 112");
}
