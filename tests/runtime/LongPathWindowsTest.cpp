#include "runtime/Directories.h"
#include "runtime/FileReading.h"
#include "runtime/HostDirectories.h"
#include "runtime/InputFile.h"
#include "runtime/Paths.h"
#include "runtime/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <windows.h>

// A folder past the classic limit of 260 characters, as a deep project tree or a long network
// share gives it: made, found, listed, written into and read from, by the program's own paths.
TEST(LongPath, FilesAndFoldersPastTheClassicLimitAreReached) {
    TempDir dir;
    std::string folder = dir.path();
    const std::string part = std::string(60, 'c');
    std::string parent;
    while (folder.size() <= 300) {
        parent = folder;
        folder += "\\" + part + std::to_string(folder.size());
        ASSERT_TRUE(runtime::makeDirectory(folder)) << folder.size();
    }
    EXPECT_TRUE(runtime::isDirectory(folder));
    EXPECT_FALSE(runtime::isDirectory(folder + "\\no-such-folder"));
    EXPECT_EQ(runtime::subdirectories(parent),
              std::vector<std::string>{folder.substr(parent.size() + 1)});

    const std::string control = folder + "\\EMPLEADOS.ctl";
    runtime::TextFile file(control);
    file.writeLine("LOAD DATA");
    file.close();
    EXPECT_TRUE(runtime::isRegularFile(control));
    EXPECT_EQ(runtime::readTextFile(control, 100), "LOAD DATA\r\n");
    runtime::InputFile input(control);
    char buffer[32];
    EXPECT_EQ(input.read(buffer, sizeof buffer), 11u);

    // The path as wine and Windows alike report it to a wide function, \\?\ and all.
    const std::wstring wideControl = L"\\\\?\\" + std::wstring(control.begin(), control.end());
    EXPECT_NE(GetFileAttributesW(wideControl.c_str()), INVALID_FILE_ATTRIBUTES);
}
