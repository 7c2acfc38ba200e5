#include "support/EngineTest.h"

#include "database/DatabaseError.h"
#include "database/Engine.h"
#include "support/SqliteFile.h"

using database::Engine;

void EngineTest::TearDown() {
    Engine::instance().shutdown();
    Engine::instance().setLoginPrompt(nullptr);
    Engine::instance().setConfigPath(std::nullopt);
}

void EngineTest::useConfig(const std::string& text) {
    Engine::instance().shutdown();
    Engine::instance().setConfigPath(writeEngineConfig(m_dir.path(), text));
}

void EngineTest::useLocalDatabase(const std::string& schema) {
    createSqliteDatabase(localDatabase(), schema);
    useConfig(engineSection());
}

std::string EngineTest::engineSection() const {
    return "[ENGINE]\nLOCAL DATABASE = " + localDatabase() + "\n";
}

std::vector<std::string> EngineTest::tables(const std::string& alias, bool systemTables) {
    std::vector<std::string> names{"stale entry"};
    Engine::instance().tableNames(alias, systemTables, names);
    return names;
}

std::string EngineTest::errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const database::DatabaseError& e) {
        return e.what();
    }
    return "no error";
}
