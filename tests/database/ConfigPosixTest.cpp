#include "database/Config.h"
#include "support/Environment.h"
#include "support/SqliteFile.h"
#include "support/StartupError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using database::Config;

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

// The size comes from the file system: a sparse file of gigabytes is refused without a read.
TEST(Config, AHugeFileIsRefusedBeforeItIsRead) {
    TempDir dir;
    const std::string path = writeEngineConfig(dir.path(), "[A]\n");
    std::filesystem::resize_file(path, 3ull << 30);
    EXPECT_EQ(startupErrorOf(path),
              "An error occurred while attempting to initialize the database engine (error "
              "$2108): " +
                  path + ": the file is 3221225472 bytes long, over the limit of 1048576 bytes");
}

TEST(Config, LocationFollowsTheEnvironment) {
    TempDir dir;
    {
        Environment explicitPath("DBENGINE_CONFIG", (dir / "explicit.ini").c_str());
        EXPECT_EQ(Config::locate(), dir / "explicit.ini");
    }
    Environment explicitPath("DBENGINE_CONFIG", nullptr);
    Environment configHome("XDG_CONFIG_HOME", dir.path().c_str());
    EXPECT_EQ(Config::locate(), "/etc/dbengine/dbengine.ini");
    std::filesystem::create_directories(dir / "dbengine");
    writeFile(dir / "dbengine/dbengine.ini", "");
    EXPECT_EQ(Config::locate(), dir / "dbengine/dbengine.ini");
}
