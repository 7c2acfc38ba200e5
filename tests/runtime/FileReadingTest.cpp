#include "runtime/FileReading.h"
#include "support/Spellings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

std::string readErrorOf(const std::string& path) {
    try {
        runtime::readTextFile(path, 1000);
    } catch (const runtime::ReadError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

// The program's own literals are in the host's narrow encoding, which is what reading gives.
TEST(FileReading, EveryEditorsSpellingReadsAsTheSameNarrowText) {
    TempDir dir;
    const std::string path = dir / "configuración.ini";
    for (const Spelling& spelling :
         spellingsOf(u"[ENGINE]\r\nLOCAL DATABASE = C:\\cargas\\a\u00F1o\\\u00D1AND\u00DA.db ; 5 "
                     u"\u20AC\r\n")) {
        writeFile(path, spelling.bytes);
        EXPECT_EQ(runtime::readTextFile(path, 1000),
                  "[ENGINE]\r\nLOCAL DATABASE = C:\\cargas\\año\\ÑANDÚ.db ; 5 €\r\n")
            << spelling.name;
    }
    EXPECT_EQ(runtime::readTextFile(dir / "missing.ini", 1000), std::nullopt);
}

TEST(FileReading, OneInvalidUtf8SequenceMakesTheWholeFileAnsi) {
    TempDir dir;
    writeFile(dir / "a.ini", "a\xC3\xB1o \xF1");
    EXPECT_EQ(runtime::readTextFile(dir / "a.ini", 1000), "aÃ±o ñ");
}

TEST(FileReading, AByteOrderMarkBeforeOtherTextIsRefused) {
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "a\xF1o",
         "not valid UTF-8 after its byte-order mark"},
        {"\xFF\xFE"
         "a",
         "not valid UTF-16 after its byte-order mark"},
        {"\xFF\xFE\x00\xD8"s, "not valid UTF-16 after its byte-order mark"}, // a lone surrogate
        {"\xFE\xFF\xDC\x00"s, "not valid UTF-16 after its byte-order mark"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        writeFile(dir / "a.ini", c.bytes);
        EXPECT_EQ(readErrorOf(dir / "a.ini"), c.message);
    }
}
