#include "generation/NombreCargador.h"
#include "database/Config.h"
#include "database/oracle/OracleDriver.h"
#include "database/sqlite/SqliteDriver.h"

#include <gtest/gtest.h>

namespace {

enum class Clase { tabla, columna };

struct NombreEsperado {
    std::string nombre;
    Clase clase;
    std::string oracle; // a name of the Oracle dictionary, spelt exactly
    std::string sqlite; // a name of a local file, whose case does not matter
};

std::string nombreCargador(const std::string& nombre, Clase clase, const database::Driver& driver) {
    return clase == Clase::tabla ? NombreTablaCargador(nombre, driver.namesIgnoreCase())
                                 : NombreColumnaCargador(nombre, driver.namesIgnoreCase());
}

class NombresCargador : public ::testing::TestWithParam<NombreEsperado> {};

TEST_P(NombresCargador, QuotedWhereNoUnquotedOracleNameSpellsThem) {
    const NombreEsperado& c = GetParam();
    EXPECT_EQ(nombreCargador(c.nombre, c.clase, *database::makeOracleDriver(database::Config{})),
              c.oracle);
    EXPECT_EQ(nombreCargador(c.nombre, c.clase, *database::makeSqliteDriver(database::Config{})),
              c.sqlite);
}

constexpr Clase table = Clase::tabla;
constexpr Clase column = Clase::columna;

INSTANTIATE_TEST_SUITE_P(
    Names, NombresCargador,
    ::testing::Values(
        NombreEsperado{"EMPLEADOS", table, "EMPLEADOS", "EMPLEADOS"},
        NombreEsperado{"EMP_2024$#", column, "EMP_2024$#", "EMP_2024$#"},
        NombreEsperado{"Pedidos Mixto", table, "\"Pedidos Mixto\"", "\"Pedidos Mixto\""},
        NombreEsperado{"Fecha Entrega", column, "\"Fecha Entrega\"", "\"Fecha Entrega\""},
        NombreEsperado{"codigo", column, "\"codigo\"", "codigo"},
        NombreEsperado{"Empleados", table, "\"Empleados\"", "Empleados"},
        NombreEsperado{"ORDER", column, "\"ORDER\"", "\"ORDER\""},
        NombreEsperado{"POSITION", column, "\"POSITION\"", "\"POSITION\""},
        NombreEsperado{"position", column, "\"position\"", "\"POSITION\""},
        NombreEsperado{"Part", column, "\"Part\"", "\"PART\""},
        NombreEsperado{"CONSTANT", column, "\"CONSTANT\"", "\"CONSTANT\""},
        NombreEsperado{"ZONE", column, "\"ZONE\"", "\"ZONE\""},
        NombreEsperado{"COUNT", column, "\"COUNT\"", "\"COUNT\""},
        NombreEsperado{"DATA", table, "\"DATA\"", "\"DATA\""},
        NombreEsperado{"FORMAT", column, "\"FORMAT\"", "\"FORMAT\""},
        NombreEsperado{"OPTIONS", column, "\"OPTIONS\"", "\"OPTIONS\""},
        NombreEsperado{"HR.Centros de Coste", table, "HR.\"Centros de Coste\"",
                       "\"HR.Centros de Coste\""},
        NombreEsperado{"scott.EMP", table, "\"scott\".EMP", "\"scott.EMP\""},
        NombreEsperado{"HR.DEPARTMENTS", table, "HR.DEPARTMENTS", "\"HR.DEPARTMENTS\""},
        NombreEsperado{"HR.TABLE", table, "HR.\"TABLE\"", "\"HR.TABLE\""},
        NombreEsperado{"A.B", column, "\"A.B\"", "\"A.B\""},
        NombreEsperado{"2024_CARGA", table, "\"2024_CARGA\"", "\"2024_CARGA\""},
        NombreEsperado{"_TMP", column, "\"_TMP\"", "\"_TMP\""},
        NombreEsperado{"AÑO", column, "\"AÑO\"", "\"AÑO\""},
        NombreEsperado{"x\"y", column, "\"x\"\"y\"", "\"x\"\"y\""}));

// A name of a megabyte, as a hostile local file may hold, is written in one pass.
TEST(NombreCargador, AMegabyteNameIsWrittenBare) {
    const std::string nombre(1 << 20, 'c');
    EXPECT_EQ(NombreColumnaCargador(nombre, true), nombre);
}

} // namespace
