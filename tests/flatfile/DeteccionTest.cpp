#include "flatfile/Deteccion.h"
#include "flatfile/FormaFecha.h"
#include "flatfile/MascaraFecha.h"
#include "flatfile/Numero.h"
#include "support/Lector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

// The masks below are Oracle's datetime format elements: RR for two-digit years (00-49 this
// century, 50-99 the last), MON for a month's abbreviation in the session's language (MONTH, the
// whole name, tried when it fails), text between double quotes matched as it is, FF for
// fractions of a second, which only TIMESTAMP reads.
TEST(FormaFecha, TheShapesOfPeoplesFilesGiveTheMaskThatReadsThem) {
    struct Caso {
        const char* valor;
        const char* mascara; // the two small groups read day first
        std::uint8_t idiomas;
    };
    const std::uint8_t ambos = ingles | espanol;
    const Caso casos[] = {
        {"19-Sep-03", "DD-MON-RR", ambos},
        {"19-SEP-2003", "DD-MON-YYYY", ambos},
        {"Jan-1-1995", "MON-DD-YYYY", ingles},
        {"Jan 1, 1995", "MON DD, YYYY", ingles},
        {"3-ene-2024", "DD-MON-YYYY", espanol},
        {"19-diciembre-2024", "DD-MON-YYYY", espanol},
        {"2003-Sep-19", "YYYY-MON-DD", ambos},
        {"19580329", "YYYYMMDD", ambos},
        {"2016-03-22T12:30:31.000", "YYYY-MM-DD\"T\"HH24:MI:SS.FF", ambos},
        {"2016-03-22T12:30", "YYYY-MM-DD\"T\"HH24:MI", ambos},
        {"15/06/85", "DD/MM/RR", ambos},
        {"31/12/2024 23:59", "DD/MM/YYYY HH24:MI", ambos},
        {"2024-01-31", "YYYY-MM-DD", ambos},
        {"31.01.2024", "DD.MM.YYYY", ambos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        const auto forma = FormaFecha(c.valor);
        ASSERT_TRUE(forma);
        EXPECT_EQ(MascaraDeForma(*forma), c.mascara);
        EXPECT_EQ(forma->Idiomas, c.idiomas);
        // What detection writes, the check reads, in a session of the month names' language.
        const auto mascara = TMascaraFecha::Leer(
            c.mascara, std::string_view(c.mascara).find("FF") != std::string_view::npos);
        ASSERT_TRUE(mascara);
        TSesionCargador sesion;
        if (c.idiomas == espanol)
            sesion.Idioma = TSesionCargador::TIdioma::espanol;
        EXPECT_EQ(mascara->Error(c.valor, sesion), nullptr);
    }
    for (const char* otro : {"mañana", "19581329", "12345", "1.234,50", "2024-13-01", "32/01/2024",
                             "2024-01-31X10:00", "Foo-1-1995", "13/13/2024", "25:00", "NA"}) {
        SCOPED_TRACE(otro);
        EXPECT_FALSE(FormaFecha(otro));
    }
}

TEST(MascaraFecha, ReadsRrFractionsQuotedTextAndWholeMonthNames) {
    struct Caso {
        const char* mascara;
        const char* valor;
        bool casa;
        bool espanol = false; // the session's month names
    };
    const Caso casos[] = {
        {"DD-MON-RR", "19-Sep-03", true},
        {"DD-MON-RR", "19-September-03", true},          // MON falls back to MONTH
        {"DD-MON-RR", "19-Septiembre-2003", true, true}, // RR takes four digits, as RRRR
        {"DD-MON-RR", "19-Sepx-03", false},
        {"YYYY-MM-DD\"T\"HH24:MI:SS.FF", "2016-03-22T12:30:31.000", true},
        {"YYYY-MM-DD\"T\"HH24:MI:SS.FF", "2016-03-22 12:30:31.000", false},
        {"YYYYMMDD", "19580329", true},
        {"YYYYMMDD", "19581329", false},
        {"HH24:MI:SS.FF", "10:00:00.123456789", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + c.valor);
        const auto mascara = TMascaraFecha::Leer(
            c.mascara, std::string_view(c.mascara).find("FF") != std::string_view::npos);
        ASSERT_TRUE(mascara);
        TSesionCargador sesion;
        if (c.espanol)
            sesion.Idioma = TSesionCargador::TIdioma::espanol;
        EXPECT_EQ(mascara->Error(c.valor, sesion) == nullptr, c.casa);
    }
    EXPECT_FALSE(TMascaraFecha::Leer("YYYY\"T", false));
}

TEST(FormaNumero, ThousandsCommasAreToldFromDecimalCommas) {
    const std::pair<const char*, TNumero> casos[] = {
        {"1,234", TNumero::comaOMillares},
        {"250,000", TNumero::comaOMillares},
        {"-1,234", TNumero::comaOMillares},
        {"1,234,567", TNumero::millaresComa},
        {"1,234.50", TNumero::millaresComa},
        {"12,345.6", TNumero::millaresComa},
        {"12,5", TNumero::coma},
        {"1.234,50", TNumero::coma},
        {"0,750", TNumero::coma},
        {"1234,567", TNumero::coma},
        {"1.234.567", TNumero::coma},
        {"-3,5", TNumero::coma},
        {"12.5", TNumero::punto},
        {"1.234", TNumero::nada},
        {"1,23,456", TNumero::nada},
        {"1,234.5.6", TNumero::nada},
        {"NA", TNumero::nada},
        {"7", TNumero::nada},
        {"0000001", TNumero::nada},
        {"-", TNumero::nada},
        {"+-5", TNumero::nada},
        {"12a,5", TNumero::nada},
        {"1,5 €", TNumero::nada},
        {"1.234,5x", TNumero::nada},
        {"1234567,89", TNumero::coma},
        {"+12.50", TNumero::punto},
        {"123.4567", TNumero::punto},
        {"1234567890123456", TNumero::nada},
        {"123456789012345,6", TNumero::coma},
    };
    for (const auto& [valor, forma] : casos) {
        EXPECT_EQ(FormaNumero(valor), forma) << valor;
        // With bytes readable past the value, digits and separators that are not its.
        for (const char* relleno : {"5555555555555555", "................", ",,,,,,,,,,,,,,,,"}) {
            const std::string leido = std::string(valor) + relleno;
            EXPECT_EQ(FormaNumero({leido.data(), std::strlen(valor)}, 16), forma)
                << valor << relleno;
        }
    }
}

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

namespace {

// A table of real-looking files, one a rule, read for (DATE_EGG date, WEIGHT number, NAME text,
// ALTA date, IMPORTE number).
const std::vector<TColumnaPlano> huevos = {{"DATE_EGG", TClaseColumna::fecha},
                                           {"WEIGHT", TClaseColumna::numero},
                                           {"NAME", TClaseColumna::texto},
                                           {"ALTA", TClaseColumna::fecha},
                                           {"IMPORTE", TClaseColumna::numero}};

struct CasoPlano {
    const char* nombre;
    std::string datos;
    std::function<void(const TDeteccion&)> comprobar;
};

std::vector<std::uintmax_t> lineas(std::initializer_list<std::uintmax_t> l) {
    return l;
}

} // namespace

TEST(DetectarPlano, EachRuleOnAFileOfItsOwn) {
    const CasoPlano casos[] = {
        {"a header spelled otherwise than the columns",
         "Date Egg;Weight;Name;Alta;Importe\n2024-05-01;61;Ana;2024-05-02;3\n"
         "2024-05-03;58;Eva;2024-05-04;4\n",
         [](const TDeteccion& d) {
             EXPECT_TRUE(d.Cabecera);
             EXPECT_TRUE(d.CabeceraNombra);
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Mascara, "YYYY-MM-DD");
             EXPECT_TRUE(d.Dudas.empty());
         }},
        {"a header told by its shape: words over numbers and dates",
         "Fecha de puesta;Peso (g);Nombre;Día;Euros\n2024-05-01;61;Ana;2024-05-02;3\n"
         "2024-05-03;58;Eva;2024-05-04;4\n",
         [](const TDeteccion& d) {
             EXPECT_TRUE(d.Cabecera);
             EXPECT_FALSE(d.CabeceraNombra);
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Valores, 2u);
             EXPECT_TRUE(d.Dudas.empty());
         }},
        {"a first line split between names and data",
         "Fecha;61;Nombre;Alta;Euros\n2024-05-01;61;Ana;2024-05-02;3\n",
         [](const TDeteccion& d) {
             ASSERT_EQ(d.Dudas.size(), 1u);
             EXPECT_EQ(d.Dudas[0].Clase, TClaseDuda::cabecera);
             EXPECT_EQ(d.Dudas[0].Columna, "WEIGHT");
             EXPECT_EQ(d.Dudas[0].Lineas, lineas({1, 2}));
             EXPECT_TRUE(d.Cabecera); // the best guess
         }},
        {"no header: the first line is like the rest", "2024-05-01;61;Ana;2024-05-02;3\n",
         [](const TDeteccion& d) {
             EXPECT_FALSE(d.Cabecera);
             EXPECT_TRUE(d.Dudas.empty());
         }},
        {"NA, NULL, - and empty are missing values, not evidence against the mask",
         "NA;NA;a;31/12/2024;NULL\n-;1;b;;2,5\nNULL;2;c;15/01/2025;-\n2024-05-01;3;d;NA;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Mascara, "YYYY-MM-DD");
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Nulos, 3u);
             EXPECT_EQ(d.Fechas.at("ALTA").Mascara, "DD/MM/YYYY");
             EXPECT_EQ(d.Fechas.at("ALTA").Valores, 2u);
             EXPECT_EQ(d.Fechas.at("ALTA").Nulos, 1u);
             EXPECT_EQ(d.ComaDecimal.at("IMPORTE"), 1u);
         }},
        {"a column of missing values alone", "2024-05-01;1;a;NA;\n2024-05-02;1;a;NULL;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Fechas.at("ALTA").Mascara, "");
             EXPECT_EQ(d.Fechas.at("ALTA").Motivo, "no tiene más que valores ausentes");
         }},
        {"two-digit years are RR", "15/06/85;1;a;;\n01/02/03;1;a;;\n",
         [](const TDeteccion& d) { EXPECT_EQ(d.Fechas.at("DATE_EGG").Mascara, "DD/MM/RR"); }},
        {"named months and compact dates", "19-Sep-03;1;a;19580329;\n1-Oct-03;1;a;20240131;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Mascara, "DD-MON-RR");
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Idiomas, 0u); // SEP and OCT are both languages'
             EXPECT_EQ(d.Fechas.at("ALTA").Mascara, "YYYYMMDD");
         }},
        {"English months need an English session", "Jan-1-1995;1;a;;\nAug-12-1995;1;a;;\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Mascara, "MON-DD-YYYY");
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Idiomas, ingles);
         }},
        {"day and month split: the column and the lines are named",
         "01/02/2024;1;a;;\n03/04/2024;2;b;;\n05/06/2024;3;c;;\n07/08/2024;4;d;;\n",
         [](const TDeteccion& d) {
             ASSERT_EQ(d.Dudas.size(), 1u);
             EXPECT_EQ(d.Dudas[0].Clase, TClaseDuda::diaMes);
             EXPECT_EQ(d.Dudas[0].Columna, "DATE_EGG");
             EXPECT_EQ(d.Dudas[0].Lineas, lineas({1, 2, 3}));
             EXPECT_EQ(d.Dudas[0].Conjetura, "DD/MM/YYYY");
             EXPECT_EQ(d.Dudas[0].Otra, "MM/DD/YYYY");
         }},
        {"day first settled by another column's decimal commas",
         "01/02/2024;1;a;;12,5\n03/04/2024;2;b;;7\n",
         [](const TDeteccion& d) {
             EXPECT_TRUE(d.Dudas.empty());
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Mascara, "DD/MM/YYYY");
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Motivo,
                       "ningún valor pasa de 12; el día primero, como en el resto del archivo");
         }},
        {"US thousands beside month-first dates",
         "1,\"1,234\",a,02/13/2024,\"250,000\"\n2,\"12\",b,01/02/2024,\"1,000\"\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Terminador, ',');
             EXPECT_TRUE(d.ComaDecimal.empty());
             EXPECT_EQ(d.MillaresComa.at("WEIGHT"), 1u);
             EXPECT_EQ(d.MillaresComa.at("IMPORTE"), 2u);
             EXPECT_EQ(d.Fechas.at("ALTA").Mascara, "MM/DD/YYYY");
             EXPECT_TRUE(d.Dudas.empty());
         }},
        {"1,234 beside day-first dates: split",
         "2024-01-01;1;a;13/02/2024;1,234\n2024-01-02;1;a;14/02/2024;250,000\n",
         [](const TDeteccion& d) {
             ASSERT_EQ(d.Dudas.size(), 1u);
             EXPECT_EQ(d.Dudas[0].Clase, TClaseDuda::millares);
             EXPECT_EQ(d.Dudas[0].Columna, "IMPORTE");
             EXPECT_EQ(d.Dudas[0].Lineas, lineas({1, 2}));
         }},
        {"a comma inside quoted fields does not make the blank the terminator",
         "2024-01-01,1,\"Pérez, Ana María\",2024-01-02,3\n"
         "2024-01-03,2,\"Gómez, Luis\",2024-01-04,4\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Terminador, ',');
             EXPECT_EQ(d.LineasConCampos, 2u);
             EXPECT_TRUE(d.Comillas);
         }},
        {"a bar", "2024-01-01|1|Ana|2024-01-02|3\n2024-01-03|2|Eva|2024-01-04|4\n",
         [](const TDeteccion& d) { EXPECT_EQ(d.Terminador, '|'); }},
        {"comments before the records are skipped",
         "# exported 2024-05-01\n# by the lab\n2024-05-01;61;Ana;2024-05-02;3\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Previas, 2u);
             EXPECT_FALSE(d.Cabecera);
             EXPECT_EQ(d.Fechas.at("DATE_EGG").Valores, 1u);
         }},
        {"a title and an empty line before the header",
         "Informe de "
         "puestas\n\nDATE_EGG;WEIGHT;NAME;ALTA;IMPORTE\n2024-05-01;61;Ana;2024-05-02;3\n",
         [](const TDeteccion& d) {
             EXPECT_EQ(d.Previas, 2u);
             EXPECT_TRUE(d.CabeceraNombra);
             EXPECT_EQ(d.Fechas.at("ALTA").Valores, 1u);
         }},
        {"Windows-1252 right after an accented letter", "2024-05-01;1;Caf\xE9 \x80;;\n",
         [](const TDeteccion& d) { EXPECT_EQ(d.JuegoCaracteres, "WE8MSWIN1252"); }},
        {"a byte Windows-1252 has no character for", "2024-05-01;1;\xE9\x81;;\n",
         [](const TDeteccion& d) { EXPECT_EQ(d.JuegoCaracteres, "WE8ISO8859P1"); }},
        {"UTF-8 whole", "2024-05-01;1;Caf\xC3\xA9 \xE2\x82\xAC;;\n",
         [](const TDeteccion& d) { EXPECT_EQ(d.JuegoCaracteres, "AL32UTF8"); }},
    };
    for (const CasoPlano& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.comprobar(DetectarPlano(lector(c.datos), huevos, {}));
    }
}

TEST(DetectarPlano, TwoTimestampColumnsKeepTheirOwnMasks) {
    const TDeteccion d = DetectarPlano(
        lector("2024-01-31 10:00:00.5;13/01/2024 09:30:00.25\n"),
        {{"CREADO", TClaseColumna::fecha, 0, true}, {"CAMBIADO", TClaseColumna::fecha, 0, true}},
        {});
    EXPECT_EQ(d.Fechas.at("CREADO").Mascara, "YYYY-MM-DD HH24:MI:SS.FF");
    EXPECT_EQ(d.Fechas.at("CAMBIADO").Mascara, "DD/MM/YYYY HH24:MI:SS.FF");
}

TEST(DetectarPlano, UTF16IsRefusedWithWhatToDo) {
    for (const std::string& marca : {std::string("\xFF\xFE", 2), std::string("\xFE\xFF", 2)}) {
        try {
            DetectarPlano(lector(marca + std::string("1\0;\0", 4)), huevos, {});
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& Error) {
            EXPECT_EQ(std::string(Error.what()),
                      "el archivo plano está en UTF-16 (empieza por la marca de orden de bytes " +
                          std::string(marca[0] == '\xFF' ? "FF FE" : "FE FF") +
                          "): --detectar lee archivos de un byte por carácter y UTF-8; "
                          "conviértalo a UTF-8 o dé sin --detectar --juego-caracteres UTF16 y "
                          "las demás opciones");
        }
    }
}
