#include "runtime/IoError.h"
#include "runtime/TextFile.h"
#include "support/IoErrorOf.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using runtime::HostProfile;
using runtime::IoError;
using runtime::TextFile;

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

// A umask that takes the owner's rights away from new files, for every script of a directory.
TEST(TextFile, OwnerOnlyFilesKeepTheOwnersRightsWhateverTheUmask) {
    TempDir dir;
    const mode_t saved = umask(0177);
    for (const char* name : {"A.sh", "B.sh"}) {
        TextFile file(dir / name, HostProfile::posix(), true);
        file.close();
    }
    umask(saved);
    for (const char* name : {"A.sh", "B.sh"}) {
        struct stat info {};
        ASSERT_EQ(stat((dir / name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << name;
    }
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

TEST(TextFile, NeverWritesThroughWhatIsNotARegularFile) {
    TempDir dir;
    writeFile(dir / "target", "the target's own content");
    ASSERT_EQ(symlink((dir / "target").c_str(), (dir / "link.sh").c_str()), 0);
    ASSERT_EQ(symlink((dir / "nowhere").c_str(), (dir / "dangling.ctl").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "fifo.sh").c_str(), 0600), 0);
    chmod((dir / "target").c_str(), 0644);
    for (const std::string& path :
         {dir / "link.sh", dir / "dangling.ctl", dir / "fifo.sh", std::string("/dev/full")})
        for (bool ownerOnly : {false, true})
            EXPECT_EQ(ioErrorOf([&] { TextFile file(path, HostProfile::posix(), ownerOnly); }),
                      "File access denied")
                << path;
    EXPECT_EQ(readFile(dir / "target"), "the target's own content");
    struct stat info {};
    ASSERT_EQ(stat((dir / "target").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
    // Nothing is left behind under another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
}

TEST(TextFile, AnOpenedOldFileNeverSeesTheNewContent) {
    TempDir dir;
    writeFile(dir / "run.sh", "old login");
    std::FILE* reader = std::fopen((dir / "run.sh").c_str(), "rb");
    ASSERT_NE(reader, nullptr);
    TextFile file(dir / "run.sh", HostProfile::posix(), true);
    struct stat info {};
    ASSERT_EQ(stat((dir / "run.sh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u); // before any byte is written
    file.writeLine("sqlldr userid=scott/secret@orcl");
    file.close();
    char buffer[64] = {};
    EXPECT_EQ(std::string(buffer, std::fread(buffer, 1, sizeof buffer, reader)), "old login");
    std::fclose(reader);
    EXPECT_EQ(readFile(dir / "run.sh"), "sqlldr userid=scott/secret@orcl\n");
}

// Root may replace anyone's file; a sticky directory is where another user's file must survive.
TEST(TextFile, AnotherUsersFileInAStickyDirectoryIsLeftAsItIs) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as a second user";
    TempDir dir;
    chmod(dir.path().c_str(), 01777);
    writeFile(dir / "EMPLEADOS.sh", "root's script");
    // Even writable by all, it is not the program's to truncate.
    chmod((dir / "EMPLEADOS.sh").c_str(), 0666);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child becomes nobody and tries to take the file over.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        try {
            TextFile file(dir / "EMPLEADOS.sh", HostProfile::posix(), true);
            _exit(1);
        } catch (const IoError& e) {
            _exit(std::string(e.what()) == "File access denied" ? 0 : 3);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(dir / "EMPLEADOS.sh"), "root's script");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A write that fails in the buffer shows only when it is flushed, at the latest at the close.
TEST(TextFile, AFailedWriteIsNeverASuccessfulClose) {
    TempDir dir;
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string bigger = ioErrorOf([&] {
        TextFile file(dir / "big.ctl");
        file.write(std::string(100000, 'x'));
        file.close();
    });
    const std::string atClose = ioErrorOf([&] {
        TextFile file(dir / "small.ctl");
        file.writeLine("LOAD DATA");
        file.close();
    });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(bigger, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(atClose, "I/O error " + std::to_string(EFBIG));
    EXPECT_EQ(readFile(dir / "small.ctl"), "LOAD DAT"); // the part written stays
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
