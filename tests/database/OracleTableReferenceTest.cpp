#include "database/Config.h"
#include "database/DatabaseError.h"
#include "database/oracle/OracleDriver.h"

#include <gtest/gtest.h>

namespace {

struct Reference {
    std::string name;
    std::string written;
};

class OracleTableReference : public ::testing::TestWithParam<Reference> {};

TEST_P(OracleTableReference, PlainNamesStayAndOthersAreQuoted) {
    const auto driver = database::makeOracleDriver(database::Config{});
    EXPECT_EQ(driver->tableReference(GetParam().name), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Names, OracleTableReference,
    ::testing::Values(
        Reference{"EMPLEADOS", "EMPLEADOS"}, Reference{"X", "X"},
        Reference{"EMP_2024$#", "EMP_2024$#"}, Reference{"HR.EMPLEADOS", "HR.EMPLEADOS"},
        Reference{"Empleados", "\"Empleados\""}, Reference{"Mixed Case", "\"Mixed Case\""},
        Reference{"SCOTT.Mixed Case", "\"SCOTT\".\"Mixed Case\""},
        Reference{"scott.EMP", "\"scott\".\"EMP\""}, Reference{"2024_CARGA", "\"2024_CARGA\""},
        Reference{"_TMP", "\"_TMP\""}, Reference{"ORDER", "\"ORDER\""},
        Reference{"HR.TABLE", "\"HR\".\"TABLE\""}, Reference{"ACCESS", "\"ACCESS\""},
        Reference{"WITH", "\"WITH\""}, Reference{"CARGA-DIARIA", "\"CARGA-DIARIA\""},
        Reference{"AÑO", "\"AÑO\""}, Reference{"EMP; DROP TABLE EMP", "\"EMP; DROP TABLE EMP\""},
        Reference{"EMP WHERE 1=1 --", "\"EMP WHERE 1=1 --\""},
        Reference{"SCOTT.EMP.OLD", "\"SCOTT\".\"EMP.OLD\""}));

TEST(OracleTableReferenceRefusal, NamesNoIdentifierCanHoldAreRefused) {
    const auto driver = database::makeOracleDriver(database::Config{});
    for (const std::string& name : {std::string("EMP\" WHERE 1=1 --"), std::string("A\0B", 3)}) {
        try {
            driver->tableReference(name);
            ADD_FAILURE() << "accepted " << name;
        } catch (const database::DatabaseError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "The table name cannot be written as an Oracle identifier, which cannot "
                      "hold a double quote or a NUL character: " +
                          name.substr(0, name.find('\0')));
        }
    }
}

} // namespace
