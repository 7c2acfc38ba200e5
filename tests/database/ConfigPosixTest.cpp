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

TEST(Config, OnlyARegularFileIsRead) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
    // A FIFO with no writer would hold a plain open for ever.
    for (const std::string& path : {dir.path(), dir / "fifo.ini", std::string("/dev/null")})
        EXPECT_EQ(startupErrorOf(path),
                  "An error occurred while attempting to initialize the database engine (error "
                  "$2108): " +
                      path + ": not a regular file");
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
