#include "database/sqlite/SqliteDriver.h"
#include "database/DatabaseError.h"
#include "database/Engine.h"
#include "database/Query.h"
#include "support/EngineTest.h"
#include "support/SqliteFile.h"
#include "support/TurkishCharacters.h"

#include <gtest/gtest.h>

#include <filesystem>

using database::DatabaseError;
using database::Engine;
using database::Field;
using database::FieldType;

namespace {

class StandardDriver : public EngineTest {
protected:
    void SetUp() override {
        createSqliteDatabase(localDatabase(),
                             "CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, INGRESO DATE);"
                             "CREATE TABLE \"Mixed Name\" (A INT);"
                             "CREATE TABLE CONTADOR (ID INTEGER PRIMARY KEY AUTOINCREMENT);"
                             "CREATE VIEW VISTA AS SELECT * FROM EMPLEADOS;");
        createSqliteDatabase(m_dir / "pruebas.sqlite", "CREATE TABLE PRUEBA (X REAL);");
        useConfig(engineSection() +
                  "[PRUEBAS]\nTYPE = STANDARD\nPATH = " + m_dir / "pruebas.sqlite" +
                  "\n[ROTA]\nTYPE = STANDARD\nPATH = " + m_dir / "missing.sqlite" +
                  "\n[RARA]\nTYPE = PARADOX\n");
    }
};

} // namespace

TEST_F(StandardDriver, ListsEveryTableOfTheFileWithSystemTablesAndNoViews) {
    auto names = tables("");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"CONTADOR", "EMPLEADOS", "Mixed Name", "sqlite_sequence"}));
    EXPECT_EQ(tables("PRUEBAS"), std::vector<std::string>{"PRUEBA"});
}

TEST_F(StandardDriver, AliasErrorsAreClear) {
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(errorOf([&] { Engine::instance().tableNames("NADA", true, names); }),
              "Invalid alias name NADA");
    EXPECT_EQ(errorOf([&] { Engine::instance().aliasDriverName("NADA"); }),
              "Invalid alias name NADA");
    EXPECT_TRUE(names.empty());
    // The line to fix is named with the file.
    EXPECT_EQ(errorOf([&] { tables("ROTA"); }),
              "Database file not found: " + m_dir / "missing.sqlite" + " (PATH, line 8 of " +
                  m_dir.path() + "/dbengine.ini)");
    EXPECT_EQ(Engine::instance().aliasDriverName("RARA"), "PARADOX");
    EXPECT_NE(errorOf([&] { tables("RARA"); }).find("'PARADOX'"), std::string::npos);
}

TEST_F(StandardDriver, AMissingLocalDatabaseNamesItsPathAndTheLineThatNamedIt) {
    useConfig("; local files\n[ENGINE]\n\nlocal database = " + m_dir / "ninguna.sqlite" + "\n");
    EXPECT_EQ(errorOf([&] { tables(""); }), "Database file not found: " + m_dir / "ninguna.sqlite" +
                                                " (local database, line 4 of " + m_dir.path() +
                                                "/dbengine.ini)");
}

TEST_F(StandardDriver, OneConnectionPerAliasKeptUntilShutdown) {
    database::Connection& first = Engine::instance().connection("");
    EXPECT_EQ(&Engine::instance().connection(""), &first);
    EXPECT_EQ(tables("PRUEBAS"), std::vector<std::string>{"PRUEBA"});
#ifndef _WIN32
    // The held connection still serves the alias after its file is gone; a new one cannot.
    // (Windows does not remove a file that is open.)
    std::filesystem::remove(m_dir / "pruebas.sqlite");
    EXPECT_EQ(tables("PRUEBAS"), std::vector<std::string>{"PRUEBA"});
    Engine::instance().shutdown();
#else
    Engine::instance().shutdown();
    std::filesystem::remove(m_dir / "pruebas.sqlite");
#endif
    EXPECT_NE(errorOf([&] { tables("PRUEBAS"); }), "no error");
}

TEST_F(StandardDriver, TheDefaultLocalDatabaseMayBeMissingAndIsNeverCreated) {
    TempDir work;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    useConfig("");
    EXPECT_TRUE(tables("").empty());
    EXPECT_FALSE(std::filesystem::exists(work / "local.sqlite"));
    EXPECT_EQ(errorOf([] {
                  database::Query query;
                  query.addSql("SELECT * FROM EMPLEADOS");
                  query.open();
              }),
              "no such table: EMPLEADOS");
    std::filesystem::current_path(cwd);
}

TEST_F(StandardDriver, QueryDescribesColumnsWithoutOpeningTwice) {
    createSqliteDatabase(localDatabase(),
                         "CREATE TABLE TIPOS (I INTEGER, T TEXT, D DATE, DT DATETIME, TS TIMESTAMP,"
                         " TM TIME, R REAL, N NUMERIC, B BLOB, V VARCHAR(10), U,"
                         " NOTAS VARCHAR(4000), CODIGO CHAR(255), C CLOB, IMPORTE NUMERIC(10,2));");
    database::Query query;
    query.setDatabaseName("");
    query.addSql("SELECT *");
    query.addSql("FROM TIPOS");
    query.addSql("WHERE 1=0");
    EXPECT_EQ(query.sqlText(), "SELECT *\nFROM TIPOS\nWHERE 1=0");
    query.open();
    EXPECT_TRUE(query.isActive());
    const std::vector<Field> expected{{"I", FieldType::ftInteger},
                                      {"T", FieldType::ftString},
                                      {"D", FieldType::ftDate},
                                      {"DT", FieldType::ftDateTime},
                                      {"TS", FieldType::ftDateTime},
                                      {"TM", FieldType::ftTime},
                                      {"R", FieldType::ftFloat},
                                      {"N", FieldType::ftBCD},
                                      {"B", FieldType::ftBlob},
                                      {"V", FieldType::ftString, 10},
                                      {"U", FieldType::ftBlob},
                                      {"NOTAS", FieldType::ftString, 4000},
                                      {"CODIGO", FieldType::ftString, 255},
                                      {"C", FieldType::ftString},
                                      {"IMPORTE", FieldType::ftBCD, 0, false, 10, 2}};
    ASSERT_EQ(query.fieldCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < query.fieldCount(); ++i)
        EXPECT_EQ(query.field(i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(errorOf([&] { query.setDatabaseName("PRUEBAS"); }),
              "Cannot perform this operation on an open dataset");
    query.close();
    query.close();
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(query.fieldCount(), 0);
}

TEST(SqliteFieldType, DeclaredTypesMapByDateWordsThenAffinity) {
    const std::pair<const char*, FieldType> cases[] = {
        {"datetime", FieldType::ftDateTime},
        {"TIMESTAMP(6)", FieldType::ftDateTime},
        {"Date", FieldType::ftDate},
        {"TIME", FieldType::ftTime},
        {"BIGINT", FieldType::ftInteger},
        {"NVARCHAR(20)", FieldType::ftString},
        {"CLOB", FieldType::ftString},
        {"", FieldType::ftBlob},
        {"DOUBLE PRECISION", FieldType::ftFloat},
        {"DECIMAL(10,2)", FieldType::ftBCD},
    };
    for (const auto& [declared, type] : cases)
        EXPECT_EQ(database::sqliteFieldType(declared), type) << declared;
}

TEST(SqliteCharacterSize, CharacterTypesDeclareTheirLength) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"VARCHAR(4000)", 4000},
        {"char(255)", 255},
        {"NVARCHAR (300)", 300},
        {"NATIVE CHARACTER(70)", 70},
        {"VARCHAR2( 12 )", 12},
        {"TEXT", 0},
        {"CHAR", 0},
        {"VARCHAR(10,2)", 0},
        {"VARCHAR(99999999999)", 0},
    };
    for (const auto& [declared, size] : cases)
        EXPECT_EQ(database::sqliteCharacterSize(declared), size) << declared;
}

// A number column's declared digits, as the decimal-comma model needs them; Oracle's limits for
// NUMBER(p,s) (SQL Language Reference, "NUMBER Data Type"): p from 1 to 38, s up to 127.
TEST(SqliteNumberDigits, NumberTypesDeclareTheirPrecisionAndScale) {
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"NUMERIC(10,2)", {10, 2}},
        {"decimal( 20 , 12 )", {20, 12}},
        {"NUMERIC(3,5)", {3, 5}},
        {"DECIMAL(7)", {7, 0}},
        {"INT(11)", {11, 0}},
        {"NUMERIC", {0, 0}},
        {"REAL", {0, 0}},
        {"FLOAT(10)", {0, 0}},
        {"VARCHAR(10)", {0, 0}},
        {"NUMERIC(40)", {0, 0}},
        {"NUMERIC(0)", {0, 0}},
        {"NUMERIC(10,2,1)", {0, 0}},
        {"NUMERIC(10,2) NOT NULL", {0, 0}},
    };
    for (const auto& [declared, digits] : cases)
        EXPECT_EQ(database::sqliteNumberDigits(declared), digits) << declared;
}

// SQLite folds the case of type names by ASCII letters only; Turkish folds "i" to a dotted
// capital, which would make "datetime" a DATE and "int" no integer.
TEST_F(StandardDriver, DeclaredTypesInLowerCaseReadTheSameInATurkishLocale) {
    createSqliteDatabase(localDatabase(), "CREATE TABLE TIPOS (DT datetime, I int, TM time,"
                                          " V varchar(10), N numeric(10,2), BI bigint);");
    const TurkishCharacters turkish;
    if (!turkish)
        GTEST_SKIP() << "the system has no Turkish locale";
    database::Query query;
    query.addSql("SELECT * FROM TIPOS WHERE 1=0");
    query.open();
    const std::vector<Field> expected = {{"DT", FieldType::ftDateTime},
                                         {"I", FieldType::ftInteger},
                                         {"TM", FieldType::ftTime},
                                         {"V", FieldType::ftString, 10},
                                         {"N", FieldType::ftBCD, 0, false, 10, 2},
                                         {"BI", FieldType::ftInteger}};
    ASSERT_EQ(query.fieldCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < query.fieldCount(); ++i)
        EXPECT_EQ(query.field(i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(database::sqliteFieldType("datetime"), FieldType::ftDateTime);
    EXPECT_EQ(database::sqliteCharacterSize("nvarchar(20)"), 20u);
    EXPECT_EQ(database::sqliteNumberDigits("int(11)"), (std::pair<int, int>{11, 0}));
}

TEST_F(StandardDriver, TheDescribeSeesTheTableAsAnotherConnectionLeftIt) {
    const auto describe = [] {
        database::Query query;
        query.addSql("SELECT * FROM EMPLEADOS WHERE 1=0");
        query.open();
        return query.fieldCount() ? query.field(query.fieldCount() - 1) : Field{};
    };
    EXPECT_EQ(describe(), (Field{"INGRESO", FieldType::ftDate}));
    createSqliteDatabase(localDatabase(), "ALTER TABLE EMPLEADOS ADD NOTAS VARCHAR(500);");
    EXPECT_EQ(describe(), (Field{"NOTAS", FieldType::ftString, 500}));
    createSqliteDatabase(localDatabase(), "DROP TABLE EMPLEADOS;");
    EXPECT_EQ(errorOf(describe), "no such table: EMPLEADOS");
}

TEST_F(StandardDriver, TableReferencesQuoteAnythingButPlainNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"EMPLEADOS", "EMPLEADOS"},
        {"_x1", "_x1"},
        {"Mixed Name", "\"Mixed Name\""},
        {"A.B", "\"A.B\""},
        {"x\"; DROP TABLE y; --", "\"x\"\"; DROP TABLE y; --\""},
        {"select", "\"select\""},
        {"1abc", "\"1abc\""},
    };
    for (const auto& [name, reference] : cases)
        EXPECT_EQ(Engine::instance().driverFor("").tableReference(name), reference);
}
