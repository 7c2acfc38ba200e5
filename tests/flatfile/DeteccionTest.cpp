#include "flatfile/Deteccion.h"
#include "support/Lector.h"

#include <gtest/gtest.h>

#include <functional>

TEST(DetectarPlano, FindingsOfThePureEngine) {
    const std::vector<TColumnaPlano> columnas = {{"CODIGO", TClaseColumna::numero},
                                                 {"NOMBRE", TClaseColumna::texto, 5},
                                                 {"IMPORTE", TClaseColumna::numero},
                                                 {"ALTA", TClaseColumna::fecha},
                                                 {"CAMBIO", TClaseColumna::fecha, 0, true}};
    struct Caso {
        const char* nombre;
        std::string datos;
        std::function<void(const TDeteccion&)> comprobar;
    };
    const Caso casos[] = {
        {"a doubled quote counts once and a long value is measured",
         "1;\"a\"\"bcdef\";2;01/13/2024;2024-01-01 10:00:00.5\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Longitudes.at("NOMBRE"), 7u);
             EXPECT_TRUE(d.Comillas);
             EXPECT_EQ(d.Fechas.at("ALTA").Mascara, "MM/DD/YYYY");
             EXPECT_EQ(d.Fechas.at("CAMBIO").Mascara, "YYYY-MM-DD HH24:MI:SS.FF");
         }},
        {"points and commas mixed settle nothing", "1;a;1,5;;\n2;b;2.25;;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.ComaDecimal.count("IMPORTE"), 0u);
             EXPECT_EQ(d.NumerosMezclados, std::set<std::string>{"IMPORTE"});
         }},
        {"thousands dots alone are the Spanish way", "1;a;1.234.567;;\n",
         [](const TDeteccion& d) { EXPECT_EQ(d.ComaDecimal.at("IMPORTE"), 1u); }},
        {"values of two shapes", "1;a;1;2024-01-01;\n2;b;2;01/02/2024;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Fechas.at("ALTA").Mascara, "");
             EXPECT_EQ(d.Fechas.at("ALTA").Motivo, "los valores tienen formas distintas");
         }},
        {"day over 12 in both places", "1;a;1;13/01/2024;\n2;b;2;01/13/2024;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Fechas.at("ALTA").Motivo,
                       "hay valores de más de 12 en el día y en el mes");
         }},
        {"not a date", "1;a;1;mañana;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Fechas.at("ALTA").Motivo, "1 valor no es una fecha de forma conocida");
         }},
        {"Windows bytes",
         "1;\x93"
         "a\x94;1;;\n",
         [](const TDeteccion& d) { EXPECT_EQ(d.JuegoCaracteres, "WE8MSWIN1252"); }},
        {"a line longer than the reading takes", "1;" + std::string(2000, 'x') + "\n",
         [](const TDeteccion& d) {
             EXPECT_TRUE(d.Cortada);
             EXPECT_EQ(d.Lineas, 0u);
         }},
        {"an empty file", "",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Lineas, 0u);
             EXPECT_EQ(d.Terminador, ';');
             EXPECT_FALSE(d.Cabecera);
         }},
    };
    for (const Caso& c : casos) {
        TLecturaDeteccion lectura;
        lectura.LongitudMaxima = 1000;
        SCOPED_TRACE(c.nombre);
        c.comprobar(DetectarPlano(lector(c.datos), columnas, lectura));
    }
}

TEST(DetectarPlano, ASampleOfLongLinesStaysSmall) {
    // Five lines near the longest read: the sample that chooses the terminator stops once it
    // holds two of them whole.
    std::string datos;
    for (int i = 0; i < 5; ++i)
        datos += std::to_string(i) + ";" + std::string(LongitudMaximaLinea - 10, 'x') + "\n";
    const TDeteccion d =
        DetectarPlano(lector(datos, 1 << 16), {{"A", TClaseColumna::numero}, {"B"}}, {});
    EXPECT_EQ(d.Lineas, 5u);
    EXPECT_EQ(d.LineasMuestra, 3u);
    EXPECT_EQ(d.Terminador, ';');
}
