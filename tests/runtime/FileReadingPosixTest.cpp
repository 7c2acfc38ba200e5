#include "runtime/FileReading.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// 0x81 is neither UTF-8 nor a character of Windows-1252, the ANSI code page read here.
TEST(FileReading, BytesOfNoKnownEncodingAreRefused) {
    TempDir dir;
    writeFile(dir / "a.ini", "a\x81");
    try {
        runtime::readTextFile(dir / "a.ini", 1000);
        ADD_FAILURE() << "read";
    } catch (const runtime::ReadError& e) {
        EXPECT_STREQ(e.what(), "neither UTF-8 nor text of the ANSI code page");
    }
}
