#include "database/Config.h"
#include "database/DatabaseError.h"
#include "database/Engine.h"
#include "support/SqliteFile.h"
#include "support/StartupError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using database::Config;
using database::DatabaseError;
using database::Engine;

TEST(Config, AliasesInFileOrderWithTypesAsWritten) {
    TempDir dir;
    const auto path = writeEngineConfig(dir.path(), R"(; comment
# another comment
[ENGINE]
LOCAL DATABASE = /x/local.sqlite   ; what the empty name opens

[ZETA]
type = oracle
SERVER NAME = dbhost:1521/ORCL
User Name =   SCOTT

[alfa]
TYPE = ORACLE
PATH: extra   ; an older separator
    a continuation line, ignored
)");
    const Config config = Config::load(path);
    ASSERT_EQ(config.aliases().size(), 2u);
    EXPECT_EQ(config.aliases()[0].name, "ZETA");
    EXPECT_EQ(config.aliases()[1].name, "alfa");
    EXPECT_EQ(config.alias("ZETA")->value("TYPE"), "oracle"); // keys ignore case, values do not
    EXPECT_EQ(config.alias("ZETA")->value("user name"), "SCOTT");
    EXPECT_EQ(config.alias("alfa")->value("path"), "extra");
    EXPECT_EQ(config.alias("ZETA")->value("nothing"), "");
    EXPECT_EQ(config.engineValue("Local Database"), "/x/local.sqlite");
    EXPECT_EQ(config.alias("zeta"), nullptr);
}

TEST(Config, LinesOfAnyLengthAreReadWhole) {
    TempDir dir;
    std::string descriptor = "(DESCRIPTION=(ADDRESS_LIST=";
    while (descriptor.size() < 1000)
        descriptor += "(ADDRESS=(PROTOCOL=TCP)(HOST=db" + std::to_string(descriptor.size()) +
                      ".example.com)(PORT=1521))";
    descriptor += ")(CONNECT_DATA=(SERVICE_NAME=ORCL)))";
    const std::string client = "/opt/" + std::string(400, 'c') + "/libclntsh.so";
    const std::string longName = std::string(60, 'A');
    const auto path =
        writeEngineConfig(dir.path(), "[ENGINE]\nORACLE CLIENT = " + client + "\n[" + longName +
                                          "1]\nSERVER NAME = " + descriptor + "   ; a comment\n[" +
                                          longName + "2]\nTYPE = ORACLE\n");
    const Config config = Config::load(path);
    EXPECT_EQ(config.engineValue("ORACLE CLIENT"), client);
    ASSERT_EQ(config.aliases().size(), 2u);
    EXPECT_EQ(config.aliases()[0].name, longName + "1");
    EXPECT_EQ(config.aliases()[0].value("SERVER NAME"), descriptor);
    EXPECT_EQ(config.aliases()[1].name, longName + "2");
    // An error after a long line is reported at its own line.
    writeFile(path, "[A]\nSERVER NAME = " + descriptor + "\n" + std::string(300, 'x') + "\n");
    EXPECT_NE(startupErrorOf(path).find(", line 3: not a section"), std::string::npos)
        << startupErrorOf(path);
}

TEST(Config, NoFileIsAnEmptyConfiguration) {
    TempDir dir;
    EXPECT_TRUE(Config::load(dir / "none.ini").aliases().empty());
}

TEST(Config, BadFilesStopTheEngineWithFileLineAndReason) {
    TempDir dir;
    const auto path = writeEngineConfig(dir.path(), "[A]\nTYPE = ORACLE\nthis line is wrong\n");
    EXPECT_EQ(startupErrorOf(path),
              "An error occurred while attempting to initialize the database engine (error "
              "$2108): " +
                  path + ", line 3: not a section, a key = value entry or a comment");
    writeFile(path, "KEY = before any section\n");
    EXPECT_NE(startupErrorOf(path).find(", line 1: "), std::string::npos);
    writeFile(path, "[A]\nTYPE = ORACLE\n\n[B]\n[A]\nPATH = x\n");
    EXPECT_NE(startupErrorOf(path).find(", line 5: the section [A] appears a second time"),
              std::string::npos)
        << startupErrorOf(path);
    writeFile(path, "[engine]\n[ENGINE]\n");
    EXPECT_NE(startupErrorOf(path).find(", line 2: the section [ENGINE]"), std::string::npos);
    writeFile(path, "[A\n");
    EXPECT_NE(startupErrorOf(path).find(", line 1: a section without its closing ]"),
              std::string::npos);
}
