#include "runtime/FileReading.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <windows.h>

// "Ł" has no place in 1252: read as "?" or as "L" it would name another file.
TEST(FileReading, ACharacterTheAnsiCodePageLacksIsRefused) {
    ASSERT_EQ(GetACP(), 1252u);
    TempDir dir;
    writeFile(dir / "a.ini", "PATH = \xC5\x81odz");
    try {
        runtime::readTextFile(dir / "a.ini", 1000);
        ADD_FAILURE() << "read";
    } catch (const runtime::ReadError& e) {
        EXPECT_STREQ(e.what(), "it holds a character that the ANSI code page (1252) lacks");
    }
}
