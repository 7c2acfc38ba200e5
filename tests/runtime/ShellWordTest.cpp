#include "runtime/ShellWord.h"

#include <gtest/gtest.h>

using runtime::HostProfile;
using runtime::shellWord;

// The exact text of a batch-file word; what the loader makes of it is shown under the command
// interpreter itself (the generation tests on Windows).
TEST(ShellWord, TheCommandInterpretersWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"SCOTT/tiger@ORCL", "SCOTT/tiger@ORCL"},
        {"C:\\x\\y", "C:\\x\\y"}, // backslashes count only before a quote
        {"100%", "100%%"},
        {"a&b|c<d>e^f!g", "a^&b^|c^<d^>e^^f!g"},
        // Between quotes the interpreter leaves & | < > ^ alone.
        {"p a$s w", "\"p a$s w\""},
        {"a\tb&c", "\"a\tb&c\""},
        {"50% & x", "\"50%% & x\""},
        // Each quote of the value ends or opens the interpreter's quoting; an odd count is
        // closed by ^", which opens nothing.
        {"a\"b^&c", "\"a\\\"b^^^&c^\""},
        {"a\"b\"c & d", "\"a\\\"b\\\"c & d\""},
        // Backslashes before a quote are doubled, and so are those before the closing one.
        {"a\\\"b", "\"a\\\\\\\"b^\""},
        {"MI SERVIDOR\\", "\"MI SERVIDOR\\\\\""},
    };
    for (const auto& [value, word] : cases)
        EXPECT_EQ(shellWord(value, HostProfile::windows()), word) << value;
}

TEST(ShellWord, ThePosixShellsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"SCOTT/tiger@db:1521/ORCL.x", "SCOTT/tiger@db:1521/ORCL.x"},
        {"p a$s w", "'p a$s w'"},
        {"it's", "'it'\\''s'"},
    };
    for (const auto& [value, word] : cases)
        EXPECT_EQ(shellWord(value, HostProfile::posix()), word) << value;
}
