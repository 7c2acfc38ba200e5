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
        NombreEsperado{"a\\b", column, "\"a\\b\"", "\"a\\b\""},
        NombreEsperado{std::string(128, 'N'), column, std::string(128, 'N'),
                       std::string(128, 'N')}));

// SQL Language Reference, "Database Object Names and Qualifiers": no name holds a double quote
// and none is longer than 128 bytes (each part of OWNER.TABLE on its own). Utilities, "Backslash
// Escape Character": a backslash before the closing quote may escape it.
TEST(NombreCargador, NamesOracleCannotHoldAreRefusedNamingThem) {
    const std::string largo(129, 'N');
    const std::pair<std::string, std::string> casos[] = {
        {"x\"y", "Oracle no admite el nombre x\"y: un nombre no puede llevar comillas dobles ni el "
                 "carácter NUL"},
        {largo, "Oracle no admite el nombre " + largo + ": pasa de 128 bytes"},
        {"HR." + largo, "Oracle no admite el nombre " + largo + ": pasa de 128 bytes"},
        {"C:\\", "El nombre C:\\ acaba en una barra invertida, que el cargador leería como "
                 "escape de las comillas que lo cierran"},
    };
    for (const auto& [nombre, mensaje] : casos) {
        try {
            NombreTablaCargador(nombre, false);
            ADD_FAILURE() << nombre;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), mensaje);
        }
    }
    // A hostile local file's name of a megabyte is refused as well, in one pass.
    EXPECT_THROW(NombreColumnaCargador(std::string(1 << 20, 'c'), true), std::runtime_error);
}

} // namespace
