#include "database/DatabaseError.h"
#include "database/Driver.h"
#include "database/Engine.h"
#include "database/Query.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <windows.h>

using database::Engine;

namespace {

// What describing `table` of the local database gives: its column names, or the error's text.
std::vector<std::string> describe(const std::string& table) {
    database::Query query;
    query.addSql("SELECT *");
    query.addSql("FROM " + Engine::instance().driverFor("").tableReference(table));
    query.addSql("WHERE 1=0");
    try {
        query.open();
    } catch (const database::DatabaseError& e) {
        return {e.what()};
    }
    std::vector<std::string> names;
    for (int i = 0; i < query.fieldCount(); ++i)
        names.push_back(query.field(i).name);
    return names;
}

class SqliteNames : public EngineTest {};

} // namespace

// The file holds its names in UTF-8, the program's strings are in the ANSI code page (1252 on
// the Western systems the tests are written for: Ñ is 0xD1, Ú 0xDA).
TEST_F(SqliteNames, ConvertedAtTheDriversEdge) {
    ASSERT_EQ(GetACP(), 1252u);
    useLocalDatabase("CREATE TABLE \"\xc3\x91"
                     "AND\xc3\x9a\" (\"A\xc3\x91O\" INTEGER);"
                     "CREATE TABLE \"\xc5\x81\xc3\x93"
                     "D\xc5\xb9\" (X INTEGER);"
                     "CREATE TABLE NOMBRES (\"\xe5\x90\x8d\xe5\x89\x8d\" TEXT);");

    std::vector<std::string> tables = this->tables("", false);
    std::sort(tables.begin(), tables.end());
    // Ł has no place in 1252 and shows as "?", not as the look-alike L that names another table.
    EXPECT_EQ(tables, (std::vector<std::string>{"?\xd3"
                                                "D?",
                                                "NOMBRES",
                                                "\xd1"
                                                "AND\xda"}));

    EXPECT_EQ(describe("\xd1"
                       "AND\xda"),
              std::vector<std::string>{"A\xd1O"});
    EXPECT_EQ(describe("\xd1O\xd1O"), std::vector<std::string>{"no such table: \xd1O\xd1O"});
    EXPECT_EQ(describe("NOMBRES"),
              std::vector<std::string>{"The column ?? has a name the system's code page cannot "
                                       "write"});
}
