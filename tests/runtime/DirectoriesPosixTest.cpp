#include "runtime/Directories.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The code of the IoError that `action` raises; fails the test when none is raised.
template <typename F> int ioErrorCodeOf(F action) {
    try {
        action();
    } catch (const runtime::IoError& e) {
        return e.code();
    }
    ADD_FAILURE() << "no I/O error";
    return 0;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(Directories, SubdirectoriesLeaveOutFilesAndHiddenOnes) {
    TempDir dir;
    for (const char* name : {"alfa", "Beta", ".oculto", "con espacio", "vacío"})
        fs::create_directory(dir / name);
    writeFile(dir / "archivo.txt", "");
    fs::create_directory_symlink(dir / "alfa", dir / "enlace");
    fs::create_symlink(dir / "nada", dir / "roto");
    EXPECT_EQ(sorted(runtime::subdirectories(dir.path())),
              (std::vector<std::string>{"Beta", "alfa", "con espacio", "enlace", "vacío"}));
    EXPECT_TRUE(runtime::subdirectories(dir / "alfa").empty());
}

TEST(Directories, ADirectoryThatCannotBeReadIsAnIoError) {
    TempDir dir;
    writeFile(dir / "archivo", "");
    EXPECT_EQ(ioErrorCodeOf([&] { runtime::subdirectories(dir / "falta"); }), 3);
    EXPECT_EQ(ioErrorCodeOf([&] { runtime::subdirectories(dir / "archivo"); }), 3);
    if (geteuid() == 0)
        GTEST_SKIP() << "rights do not stop the superuser";
    fs::create_directory(dir / "cerrado");
    chmod((dir / "cerrado").c_str(), 0);
    EXPECT_EQ(ioErrorCodeOf([&] { runtime::subdirectories(dir / "cerrado"); }), 5);
}

TEST(Directories, ChangingDirectoryMovesTheProcessOrFailsWithoutMoving) {
    TempDir dir;
    WorkingDirectory restore(dir.path());
    fs::create_directory(dir / "a");
    runtime::changeDirectory(dir / "a");
    EXPECT_EQ(runtime::workingDirectory(), fs::canonical(dir / "a").string());
    EXPECT_EQ(ioErrorCodeOf([&] { runtime::changeDirectory(dir / "falta"); }), 3);
    EXPECT_EQ(runtime::workingDirectory(), fs::canonical(dir / "a").string());
}

TEST(Directories, EachVolumeRemembersItsLastDirectory) {
    TempDir dir;
    WorkingDirectory restore(dir.path());
    const std::string base = fs::canonical(dir.path()).string();
    for (const char* name : {"vol/a/b", "vol/c", "otro", "nuevo"})
        fs::create_directories(base + "/" + name);
    const std::vector<runtime::Volume> volumes{
        {"/", "/dev/vda"}, {base + "/vol", "DATOS"}, {base + "/nuevo", "USB"}};
    runtime::changeDirectory(base + "/vol/a/b");
    runtime::changeDirectory(base + "/vol/c");
    runtime::changeDirectory(base + "/otro");
    EXPECT_EQ(runtime::lastDirectoryOn(volumes[1], volumes), base + "/vol/c");
    EXPECT_EQ(runtime::lastDirectoryOn(volumes[0], volumes), base + "/otro");
    EXPECT_EQ(runtime::lastDirectoryOn(volumes[2], volumes), base + "/nuevo");
    runtime::changeDirectory(base + "/vol/a/b");
    EXPECT_EQ(runtime::lastDirectoryOn(volumes[1], volumes), base + "/vol/a/b");
}
