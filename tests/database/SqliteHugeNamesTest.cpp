#include "database/Driver.h"
#include "database/Engine.h"
#include "database/Query.h"
#include "database/sqlite/SqliteDriver.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

using database::Engine;
using database::FieldType;

// A hostile file's names and declared types run to megabytes; reading them must take time in
// proportion, never a stack frame per character.
namespace {

const std::size_t megabyte = 1 << 20;

class SqliteHugeTable : public EngineTest {};

} // namespace

TEST(SqliteHugeNames, DeclaredTypesOfAMegabyteAreRead) {
    const std::string blanks(megabyte, ' ');
    const std::pair<std::string, std::size_t> cases[] = {
        {"VARCHAR(" + blanks + "40" + blanks + ")" + blanks, 40},
        {std::string(megabyte, 'N') + "CHAR(12)", 12},
        {"VARCHAR" + std::string(megabyte, '9') + "(7)", 7},
        {"VARCHAR(" + std::string(megabyte, '1') + ")", 0},
        {std::string(megabyte, 'X'), 0},
        {"CHAR(" + blanks, 0},
    };
    for (const auto& [declared, size] : cases)
        EXPECT_EQ(database::sqliteCharacterSize(declared), size) << declared.substr(0, 20);
    EXPECT_EQ(database::sqliteFieldType(std::string(megabyte, 'Q') + " VARCHAR"),
              FieldType::ftString);
}

TEST_F(SqliteHugeTable, ATableAndATypeOfAMegabyteAreDescribed) {
    const std::string table(megabyte, 'T');
    const std::string type = "VARCHAR" + std::string(megabyte, ' ') + "(33)";
    useLocalDatabase("CREATE TABLE " + table + " (NOMBRE " + type + ", \"" +
                     std::string(megabyte, 'c') + "\" INTEGER);");
    database::Driver& driver = Engine::instance().driverFor("");

    EXPECT_EQ(driver.tableReference(table), table);
    EXPECT_EQ(tables(""), std::vector<std::string>{table});
    database::Query query;
    query.addSql("SELECT * FROM " + driver.tableReference(table) + " WHERE 1=0");
    query.open();
    ASSERT_EQ(query.fieldCount(), 2);
    EXPECT_EQ(query.field(0).size, 33u);
    EXPECT_EQ(query.field(1).name.size(), megabyte);
}
