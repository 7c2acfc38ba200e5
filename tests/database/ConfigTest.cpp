#include "database/Config.h"
#include "database/DatabaseError.h"
#include "database/Engine.h"
#include "support/SqliteFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using database::Config;
using database::DatabaseError;
using database::Engine;

namespace {

std::string startupErrorOf(const std::string& path) {
    try {
        Config::load(path);
    } catch (const DatabaseError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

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

[ZETA]
PATH = extra
)");
    const Config config = Config::load(path);
    ASSERT_EQ(config.aliases().size(), 2u);
    EXPECT_EQ(config.aliases()[0].name, "ZETA");
    EXPECT_EQ(config.aliases()[1].name, "alfa");
    EXPECT_EQ(config.alias("ZETA")->value("TYPE"), "oracle"); // keys ignore case, values do not
    EXPECT_EQ(config.alias("ZETA")->value("user name"), "SCOTT");
    EXPECT_EQ(config.alias("ZETA")->value("path"), "extra");
    EXPECT_EQ(config.alias("ZETA")->value("nothing"), "");
    EXPECT_EQ(config.engineValue("Local Database"), "/x/local.sqlite");
    EXPECT_EQ(config.alias("zeta"), nullptr);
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
    // A directory cannot be read as a file.
    EXPECT_NE(startupErrorOf(dir.path()).find("(error $2108): " + dir.path()), std::string::npos);
}

TEST(Config, LocationFollowsTheEnvironment) {
    TempDir dir;
    const char* saved = std::getenv("DBENGINE_CONFIG");
    const std::string previous = saved ? saved : "";
    setenv("DBENGINE_CONFIG", (dir / "explicit.ini").c_str(), 1);
    EXPECT_EQ(Config::locate(), dir / "explicit.ini");
    unsetenv("DBENGINE_CONFIG");
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(Config::locate(), "/etc/dbengine/dbengine.ini");
    std::filesystem::create_directories(dir / "dbengine");
    writeFile(dir / "dbengine/dbengine.ini", "");
    EXPECT_EQ(Config::locate(), dir / "dbengine/dbengine.ini");
    unsetenv("XDG_CONFIG_HOME");
    if (saved)
        setenv("DBENGINE_CONFIG", previous.c_str(), 1);
}
