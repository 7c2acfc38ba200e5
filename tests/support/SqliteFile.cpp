#include "support/SqliteFile.h"

#include "runtime/Utf8.h"

#include "support/TempDir.h"

#include <sqlite3.h>

#include <stdexcept>

void createSqliteDatabase(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(runtime::utf8FromNarrow(path).c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create " + path);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK)
        throw std::runtime_error("fixture SQL failed: " + message);
}

std::string writeEngineConfig(const std::string& dir, const std::string& text) {
    const std::string path = dir + "/dbengine.ini";
    writeFile(path, text);
    return path;
}
