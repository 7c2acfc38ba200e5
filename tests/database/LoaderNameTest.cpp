#include "database/Config.h"
#include "database/oracle/OracleDriver.h"
#include "database/sqlite/SqliteDriver.h"

#include <gtest/gtest.h>

using database::NameKind;

namespace {

struct LoaderName {
    std::string name;
    NameKind kind;
    std::string oracle; // a name of the Oracle dictionary, spelt exactly
    std::string sqlite; // a name of a local file, whose case does not matter
};

class LoaderNames : public ::testing::TestWithParam<LoaderName> {};

TEST_P(LoaderNames, QuotedWhereNoUnquotedOracleNameSpellsThem) {
    const LoaderName& c = GetParam();
    EXPECT_EQ(database::makeOracleDriver(database::Config{})->loaderName(c.name, c.kind), c.oracle);
    EXPECT_EQ(database::makeSqliteDriver(database::Config{})->loaderName(c.name, c.kind), c.sqlite);
}

constexpr NameKind table = NameKind::table;
constexpr NameKind column = NameKind::column;

INSTANTIATE_TEST_SUITE_P(
    Names, LoaderNames,
    ::testing::Values(LoaderName{"EMPLEADOS", table, "EMPLEADOS", "EMPLEADOS"},
                      LoaderName{"EMP_2024$#", column, "EMP_2024$#", "EMP_2024$#"},
                      LoaderName{"Pedidos Mixto", table, "\"Pedidos Mixto\"", "\"Pedidos Mixto\""},
                      LoaderName{"Fecha Entrega", column, "\"Fecha Entrega\"", "\"Fecha Entrega\""},
                      LoaderName{"codigo", column, "\"codigo\"", "codigo"},
                      LoaderName{"Empleados", table, "\"Empleados\"", "Empleados"},
                      LoaderName{"ORDER", column, "\"ORDER\"", "\"ORDER\""},
                      LoaderName{"POSITION", column, "\"POSITION\"", "\"POSITION\""},
                      LoaderName{"position", column, "\"position\"", "\"POSITION\""},
                      LoaderName{"Part", column, "\"Part\"", "\"PART\""},
                      LoaderName{"CONSTANT", column, "\"CONSTANT\"", "\"CONSTANT\""},
                      LoaderName{"ZONE", column, "\"ZONE\"", "\"ZONE\""},
                      LoaderName{"COUNT", column, "\"COUNT\"", "\"COUNT\""},
                      LoaderName{"DATA", table, "\"DATA\"", "\"DATA\""},
                      LoaderName{"FORMAT", column, "\"FORMAT\"", "\"FORMAT\""},
                      LoaderName{"OPTIONS", column, "\"OPTIONS\"", "\"OPTIONS\""},
                      LoaderName{"HR.Centros de Coste", table, "HR.\"Centros de Coste\"",
                                 "\"HR.Centros de Coste\""},
                      LoaderName{"scott.EMP", table, "\"scott\".EMP", "\"scott.EMP\""},
                      LoaderName{"HR.DEPARTMENTS", table, "HR.DEPARTMENTS", "\"HR.DEPARTMENTS\""},
                      LoaderName{"HR.TABLE", table, "HR.\"TABLE\"", "\"HR.TABLE\""},
                      LoaderName{"A.B", column, "\"A.B\"", "\"A.B\""},
                      LoaderName{"2024_CARGA", table, "\"2024_CARGA\"", "\"2024_CARGA\""},
                      LoaderName{"_TMP", column, "\"_TMP\"", "\"_TMP\""},
                      LoaderName{"AÑO", column, "\"AÑO\"", "\"AÑO\""},
                      LoaderName{"x\"y", column, "\"x\"\"y\"", "\"x\"\"y\""}));

} // namespace
