#include "runtime/TextFile.h"
#include "support/IoErrorOf.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <windows.h>

using runtime::HostProfile;
using runtime::TextFile;

TEST(TextFile, CreationFailuresCarryTheSystemsCodes) {
    TempDir dir;
    writeFile(dir / "plain", "x");
    std::filesystem::create_directory(dir / "carpeta");
    // A file another program holds open without sharing it.
    const HANDLE held = CreateFileA((dir / "held.ctl").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {dir / "missing/x.ctl", "Invalid filename"}, // 3, a missing directory
        {dir / "plain/x.ctl", "Invalid filename"},   // 3, a file in the way
        {dir / "carpeta", "File access denied"},     // 5, a directory as the file
        {dir / "held.ctl", "I/O error 32"},          // a sharing violation
        {dir / "a<b.ctl", "I/O error 123"},          // a name the system refuses
        {"NUL", "File access denied"},               // a device, never written
    };
    for (const auto& c : cases)
        EXPECT_EQ(ioErrorOf([&] { TextFile file(c.path); }), c.message) << c.path;
    CloseHandle(held);
}

TEST(TextFile, WritesCrLfAndReplacesAnExistingFile) {
    TempDir dir;
    writeFile(dir / "T.bat", "an older and longer script\r\n");
    TextFile file(dir / "T.bat", HostProfile::windows());
    file.writeLine("sqlldr");
    file.close();
    EXPECT_EQ(readFile(dir / "T.bat"), "sqlldr\r\n");
}
