#include "runtime/TextFile.h"
#include "runtime/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using runtime::HostProfile;
using runtime::IoError;
using runtime::TextFile;

namespace {

// The message of the IoError that `action` raises; fails the test when none is raised.
template <typename F> std::string ioErrorOf(F action) {
    try {
        action();
    } catch (const IoError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no I/O error";
    return {};
}

} // namespace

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

TEST(TextFile, OwnerOnlyFileHasNoRightsForOthersEvenWhenItExisted) {
    TempDir dir;
    writeFile(dir / "run.sh", "old");
    chmod((dir / "run.sh").c_str(), 0666);
    TextFile file(dir / "run.sh", HostProfile::posix(), true);
    file.close();
    struct stat info {};
    ASSERT_EQ(stat((dir / "run.sh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(TextFile, CreationFailuresCarryTheirMessages) {
    TempDir dir;
    mkdir((dir / "locked").c_str(), 0555);
    writeFile(dir / "plain", "x");
    // Root writes anywhere a mode allows nothing; sysfs refuses new files even to root.
    const std::string deniedDir = geteuid() == 0 ? "/sys/kernel" : dir / "locked";
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {deniedDir + "/x.ctl", "File access denied"},
        {dir.path(), "File access denied"},                       // the path is a directory
        {dir / "missing/x.ctl", "Invalid filename"},              // a missing directory
        {dir / "plain/x.ctl", "Invalid filename"},                // a file in the way
        {dir / (std::string(300, 'n') + ".ctl"), "I/O error 36"}, // longer than the host allows
    };
    for (const auto& c : cases)
        EXPECT_EQ(ioErrorOf([&] { TextFile file(c.path); }), c.message) << c.path;
}

TEST(TextFile, FullDiskFailsAndTheFileIsClosed) {
    std::string message = ioErrorOf([] {
        TextFile file("/dev/full");
        file.write(std::string(100000, 'x'));
        file.writeLine();
        file.close();
    });
    EXPECT_EQ(message, "I/O error 28");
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

TEST(HostProfile, PosixConditionsMapOntoTheSameTable) {
    const std::pair<int, const char*> cases[] = {
        {ENOENT, "Invalid filename"},    {ENOTDIR, "Invalid filename"},
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"},
        {EACCES, "File access denied"},  {EPERM, "File access denied"},
        {EROFS, "File access denied"},   {EISDIR, "File access denied"},
        {ENOSPC, "I/O error 28"},        {EIO, "I/O error 5"}, // unlisted, though it is 5
        {EINTR, "I/O error 4"},
    };
    for (const auto& [error, message] : cases)
        EXPECT_EQ(HostProfile::posix().ioError(error).what(), std::string(message)) << error;
    EXPECT_EQ(HostProfile::posix().ioError(EIO).code(), EIO);
}

TEST(HostProfile, WindowsCodesAreTheSystemsOwn) {
    EXPECT_STREQ(HostProfile::windows().ioError(3).what(), "Invalid filename");
    EXPECT_STREQ(HostProfile::windows().ioError(5).what(), "File access denied");
    EXPECT_STREQ(HostProfile::windows().ioError(112).what(), "I/O error 112");
}
