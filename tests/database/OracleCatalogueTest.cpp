#include "database/Engine.h"
#include "database/Query.h"
#include "fakeoci/OracleFixture.h"

#include <algorithm>
#include <iterator>

using database::Engine;
using database::Field;
using database::FieldType;

namespace {

using OracleCatalogue = OracleFixture;

TEST_F(OracleCatalogue, ListsOwnTablesBareAndOtherSchemasDottedWithoutTheRecycleBin) {
    EXPECT_EQ(tables("PRODUCCION"),
              (std::vector<std::string>{"HR.Centros de Coste", "HR.DEPARTMENTS", "EMP",
                                        "Mixed Case", "SYS.OBJ$"}));
    EXPECT_EQ(
        tables("PRODUCCION", false),
        (std::vector<std::string>{"HR.Centros de Coste", "HR.DEPARTMENTS", "EMP", "Mixed Case"}));
}

TEST_F(OracleCatalogue, OlderDictionariesAreListedWithoutTheColumnsTheyLack) {
    struct Shape {
        const char* server;
        bool hasDropped;
        bool hasOracleMaintained;
    };
    const Shape shapes[] = {
        {"9i", false, false}, {"10g and 11g", true, false}, {"odd", false, true}};
    for (const Shape& shape : shapes) {
        Engine::instance().shutdown();
        fake().setDictionary(shape.hasDropped, shape.hasOracleMaintained);
        EXPECT_EQ(tables("PRODUCCION"),
                  (std::vector<std::string>{"HR.Centros de Coste", "HR.DEPARTMENTS", "EMP",
                                            "Mixed Case", "SYS.OBJ$"}))
            << shape.server;
        // Without ORACLE_MAINTAINED the server cannot tell its own schemas apart.
        const std::vector<std::string> own =
            shape.hasOracleMaintained
                ? std::vector<std::string>{"HR.Centros de Coste", "HR.DEPARTMENTS", "EMP",
                                           "Mixed Case"}
                : std::vector<std::string>{"HR.Centros de Coste", "HR.DEPARTMENTS", "EMP",
                                           "Mixed Case", "SYS.OBJ$"};
        EXPECT_EQ(tables("PRODUCCION", false), own) << shape.server;
    }
}

TEST_F(OracleCatalogue, EveryListedTableIsDescribedThroughItsReference) {
    const std::vector<std::pair<std::string, std::vector<Field>>> expected = {
        {"HR.Centros de Coste", {{"CODIGO", FieldType::ftString, 8}}},
        {"HR.DEPARTMENTS", {{"DEPARTMENT_ID", FieldType::ftInteger, 0, false, 4}}},
        {"EMP",
         {{"EMPNO", FieldType::ftInteger, 0, false, 4},
          {"ENAME", FieldType::ftString, 10},
          {"HIREDATE", FieldType::ftDateTime}}},
        {"Mixed Case", {{"ID", FieldType::ftInteger, 0, false, 9}}},
        {"SYS.OBJ$", {{"OBJ#", FieldType::ftFloat}}},
    };
    const std::vector<std::string> listed = tables("PRODUCCION");
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i], expected[i].first);
        const std::string reference =
            Engine::instance().driverFor("PRODUCCION").tableReference(listed[i]);
        EXPECT_EQ(describe("PRODUCCION", reference), expected[i].second) << reference;
    }
}

TEST_F(OracleCatalogue, ColumnTypesAreMappedWithTextSizesAndObjectsLeftOut) {
    struct Column {
        std::string declared;
        std::optional<FieldType> type;
        std::size_t size = 0; // only text reports its size; the others' is not a length
        int precision = 0;    // a number's, when it declares one
        int scale = 0;
    };
    const Column columns[] = {
        {"NUMBER(4)", FieldType::ftInteger, 0, 4},
        {"NUMBER(9,0)", FieldType::ftInteger, 0, 9},
        {"NUMBER(12)", FieldType::ftBCD, 0, 12},
        {"NUMBER(7,2)", FieldType::ftBCD, 0, 7, 2},
        {"NUMBER(20,12)", FieldType::ftBCD, 0, 20, 12},
        {"NUMBER", FieldType::ftFloat},
        {"FLOAT", FieldType::ftFloat},
        {"BINARY_DOUBLE", FieldType::ftFloat},
        {"VARCHAR2(30)", FieldType::ftString, 30},
        {"VARCHAR2(4000)", FieldType::ftString, 4000},
        {"CHAR(255)", FieldType::ftString, 255},
        {"VARCHAR2(100 CHAR)", FieldType::ftString, 400},
        {"NVARCHAR2(30)", FieldType::ftString, 60},
        {"CHAR(3)", FieldType::ftString, 3},
        {"ROWID", FieldType::ftString},
        {"INTERVAL YEAR(2) TO MONTH", FieldType::ftString},
        {"INTERVAL DAY(2) TO SECOND(6)", FieldType::ftString},
        {"DATE", FieldType::ftDateTime},
        {"TIMESTAMP(6)", FieldType::ftDateTime},
        {"TIMESTAMP(6) WITH TIME ZONE", FieldType::ftDateTime},
        {"TIMESTAMP(6) WITH LOCAL TIME ZONE", FieldType::ftDateTime},
        {"CLOB", FieldType::ftMemo},
        {"LONG", FieldType::ftMemo},
        {"BLOB", FieldType::ftBlob},
        {"RAW(16)", FieldType::ftBlob},
        {"LONG RAW", FieldType::ftBlob},
        {"MDSYS.SDO_GEOMETRY", std::nullopt},
        {"REF PERSONA_T", std::nullopt},
    };
    std::vector<Field> expected;
    for (std::size_t i = 0; i < std::size(columns); ++i) {
        const std::string name = "C" + std::to_string(i);
        fake().addColumn("SCOTT", "TIPOS", name, columns[i].declared);
        const std::string& declared = columns[i].declared;
        const database::TimeZone zone =
            declared.find("LOCAL TIME ZONE") != std::string::npos ? database::TimeZone::local
            : declared.find("TIME ZONE") != std::string::npos     ? database::TimeZone::stored
                                                                  : database::TimeZone::none;
        if (columns[i].type)
            expected.push_back({name, *columns[i].type, columns[i].size,
                                declared.rfind("TIMESTAMP", 0) == 0, columns[i].precision,
                                columns[i].scale, zone});
    }
    const std::vector<Field> fields = describe("PRODUCCION", "TIPOS");
    EXPECT_EQ(fields, expected);
    for (std::size_t i = 0; i < std::min(fields.size(), expected.size()); ++i)
        EXPECT_EQ(fields[i], expected[i]) << fields[i].name;
}

// The query keeps the columns the engine cannot represent apart, by name, for whoever has to say
// what it leaves out.
TEST_F(OracleCatalogue, TheQueryNamesTheColumnsItLeavesOut) {
    fake().addColumn("SCOTT", "SITIOS", "ID", "NUMBER(9)");
    fake().addColumn("SCOTT", "SITIOS", "FORMA", "MDSYS.SDO_GEOMETRY");
    fake().addColumn("SCOTT", "SITIOS", "DUENO", "REF PERSONA_T");
    database::Query query;
    query.setDatabaseName("PRODUCCION");
    query.addSql("SELECT *");
    query.addSql("FROM SITIOS");
    query.addSql("WHERE 1=0");
    query.open();
    ASSERT_EQ(query.fieldCount(), 1);
    EXPECT_EQ(query.field(0).name, "ID");
    EXPECT_EQ(query.omittedFields(), (std::vector<std::string>{"FORMA", "DUENO"}));
    query.close();
    EXPECT_TRUE(query.omittedFields().empty());
}

// An own table whose name holds a dot is listed with its owner, so that the first dot, which
// ends the owner of a listed name, leaves the name whole.
TEST_F(OracleCatalogue, AnOwnTableNamedWithADotIsListedWithItsOwner) {
    fake().addColumn("SCOTT", "X.Y", "ID", "NUMBER(9)");
    const std::vector<std::string> listed = tables("PRODUCCION");
    EXPECT_NE(std::find(listed.begin(), listed.end(), "SCOTT.X.Y"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "X.Y"), listed.end());
    const std::string reference =
        Engine::instance().driverFor("PRODUCCION").tableReference("SCOTT.X.Y");
    EXPECT_EQ(reference, "\"SCOTT\".\"X.Y\"");
    EXPECT_EQ(describe("PRODUCCION", reference).size(), 1u);
}

TEST_F(OracleCatalogue, TheDescribeSeesTheTableAsItIsNow) {
    EXPECT_EQ(describe("PRODUCCION", "EMP").size(), 3u);
    fake().addColumn("SCOTT", "EMP", "NOTAS", "VARCHAR2(4000)");
    const std::vector<Field> fields = describe("PRODUCCION", "EMP");
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields.back(), (Field{"NOTAS", FieldType::ftString, 4000}));
    fake().dropTable("SCOTT", "EMP");
    EXPECT_EQ(errorOf([&] { describe("PRODUCCION", "EMP"); }),
              "ORA-00942: table or view does not exist");
    EXPECT_EQ(fake().logons(), 1);
}

TEST_F(OracleCatalogue, AStatementTheServerRefusesGivesItsMessage) {
    EXPECT_EQ(errorOf([&] { describe("PRODUCCION", "NOEXISTE"); }),
              "ORA-00942: table or view does not exist");
    EXPECT_EQ(errorOf([&] { describe("PRODUCCION", "Mixed Case"); }),
              "ORA-00903: invalid table name");
}

} // namespace
