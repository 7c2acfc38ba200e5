#include "generation/ReglasCargador.h"
#include "support/DatosCompletos.h"

#include <gtest/gtest.h>

using database::FieldType;
using database::TimeZone;

namespace {

TColumnaCarga numero(int precision, int escala, FieldType tipo = FieldType::ftBCD) {
    return {"IMPORTE", tipo, 0, "IMPORTE", false, precision, escala};
}

std::string nueves(std::size_t n) {
    return std::string(n, '9');
}

} // namespace

// SQL Language Reference, "NUMBER Data Type": NUMBER(p,s) holds p digits, s of them after the
// decimal point; a negative s rounds to the left of it and an s above p leaves only decimals.
// A NUMBER without precision, a FLOAT or a binary float keeps up to 38 significant digits.
// "Number Format Models": TO_NUMBER rejects a value with more digits than its model has on
// either side of D.
TEST(ReglasCargador, TheNumberModelHoldsEveryValueTheColumnHolds) {
    struct Caso {
        const char* columna;
        TColumnaCarga tipo;
        std::string modelo;
    };
    const Caso casos[] = {
        {"NUMBER(9)", numero(9, 0, FieldType::ftInteger), nueves(9)},
        {"NUMBER(12,2)", numero(12, 2), "9999999999D99"},
        {"NUMBER(20,12)", numero(20, 12), "99999999D999999999999"},
        {"NUMBER(38)", numero(38, 0), nueves(38)},
        {"NUMBER(3,5)", numero(3, 5), "9D99999"},
        {"NUMBER(5,-2)", numero(5, -2), "9999999"},
        {"NUMBER", numero(0, 0, FieldType::ftFloat), nueves(38) + "D" + nueves(38)},
        {"BINARY_DOUBLE", numero(0, 0, FieldType::ftFloat), nueves(38) + "D" + nueves(38)},
        {"INTEGER of SQLite", numero(0, 0, FieldType::ftInteger), nueves(38) + "D" + nueves(38)},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ModeloNumero(c.tipo), c.modelo) << c.columna;
}

// Utilities, "Applying SQL Operators to Fields": the bind variable names the column as the field
// does, a double quote in it written \"; "Backslash Escape Character": no other backslash, so
// the regular expression's dot is the class [.].
TEST(ReglasCargador, TheDecimalCommaExpressionDropsOnlyTheDotsBetweenThousands) {
    TColumnaCarga columna{"\"Año\"", FieldType::ftBCD, 0, "Año", false, 7, 2};
    EXPECT_EQ(ExpresionComaDecimal(columna.Nombre, ModeloNumero(columna)),
              " \"TO_NUMBER(CASE WHEN REGEXP_LIKE(:\\\"Año\\\", "
              "'^ *-?[0-9]{1,3}([.][0-9]{3})+(,[0-9]*)? *$') THEN REPLACE(:\\\"Año\\\", '.') "
              "ELSE :\\\"Año\\\" END, '99999D99', 'NLS_NUMERIC_CHARACTERS='',.''')\"");
}

// Utilities, "Datetime and Interval Data Types": TIMESTAMP, TIMESTAMP WITH TIME ZONE and
// TIMESTAMP WITH LOCAL TIME ZONE, each with its mask; SQL Language Reference, "Datetime Format
// Elements": TZH:TZM read an offset, TZR a region. A value for a LOCAL column may carry its
// zone too (Globalization Support Guide, "Datetime Data Types and Time Zone Support"): it is
// moved to the database's.
TEST(ReglasCargador, TimestampsThatKeepAZoneReadIt) {
    struct Caso {
        TimeZone zona;
        std::string mascara, clausula;
    };
    const Caso casos[] = {
        {TimeZone::none, "YYYY-MM-DD HH24:MI:SS.FF", "   TIMESTAMP \"YYYY-MM-DD HH24:MI:SS.FF\""},
        {TimeZone::stored, "YYYY-MM-DD HH24:MI:SS.FF",
         "   TIMESTAMP WITH TIME ZONE \"YYYY-MM-DD HH24:MI:SS.FF TZH:TZM\""},
        {TimeZone::local, "DD/MM/YYYY HH24:MI",
         "   TIMESTAMP WITH LOCAL TIME ZONE \"DD/MM/YYYY HH24:MI TZH:TZM\""},
        {TimeZone::stored, "YYYY-MM-DD\"T\"HH24:MI:SS.FFTZH:TZM",
         "   TIMESTAMP WITH TIME ZONE \"YYYY-MM-DD\"T\"HH24:MI:SS.FFTZH:TZM\""},
        {TimeZone::stored, "DD-MON-RR HH.MI.SSXFF AM tzr",
         "   TIMESTAMP WITH TIME ZONE \"DD-MON-RR HH.MI.SSXFF AM tzr\""},
    };
    for (const Caso& c : casos) {
        TColumnaCarga columna{"MOMENTO", FieldType::ftDateTime, 0, "MOMENTO", true};
        columna.Zona = c.zona;
        EXPECT_EQ(ClausulaTimestamp(columna, c.mascara), c.clausula);
    }
}

// Utilities, "BINDSIZE" (default 256000 bytes), "READSIZE" (default 1048576) and "Calculations
// to Determine Bind Array Size": a row takes each field's largest value and its length
// indicator; "Size Requirements for Bind Arrays": a row larger than the bind array does not
// load. "LOB Data in Delimited Fields": a CLOB field takes 255 bytes unless given up to 2 GB.
TEST(ReglasCargador, LongLobRecordsGetABindArrayAndReadBufferThatHoldThem) {
    const auto tabla = [](std::vector<TColumnaCarga> columnas) {
        return TTablaCarga{"T", std::move(columnas)};
    };
    const TColumnaCarga id{"ID", FieldType::ftInteger, 0, "ID"};
    const TColumnaCarga notas{"NOTAS", FieldType::ftMemo, 0, "NOTAS"};
    const TColumnaCarga texto{"TEXTO", FieldType::ftString, 4000, "TEXTO"};
    struct Caso {
        const char* nombre;
        std::size_t saltar, lob;
        TTablaCarga tabla;
        std::string linea;
    };
    const Caso casos[] = {
        {"nothing to say", 0, 0, tabla({id, notas}), ""},
        {"a header", 1, 0, tabla({id, notas}), "OPTIONS (SKIP=1)"},
        {"a LOB that fits", 0, 100000, tabla({id, notas}), ""},
        // (255 + 3) + (300000 + 3) + 2
        {"a LOB that does not", 0, 300000, tabla({id, notas}),
         "OPTIONS (BINDSIZE=300263, READSIZE=300263)"},
        {"with a header", 2, 300000, tabla({id, notas}),
         "OPTIONS (SKIP=2, BINDSIZE=300263, READSIZE=300263)"},
        // 70 * (4000 + 3) + 2: with a LOB length given, the whole record is counted.
        {"long text with the option", 0, 100000, tabla(std::vector<TColumnaCarga>(70, texto)),
         "OPTIONS (BINDSIZE=280212, READSIZE=280212)"},
        // Without a LOB length the window's bytes stay, however long the columns are.
        {"long text alone", 0, 0, tabla(std::vector<TColumnaCarga>(70, texto)), ""},
    };
    for (const Caso& c : casos) {
        TOpcionesControl opciones;
        opciones.Saltar = c.saltar;
        opciones.LongitudLob = c.lob;
        EXPECT_EQ(LineaOptions(opciones, c.tabla), c.linea) << c.nombre;
    }
    // 70 * (4000 + 3) + (100000 + 3) + 2
    TOpcionesControl lob;
    lob.LongitudLob = 100000;
    std::vector<TColumnaCarga> largas(70, texto);
    largas.push_back(notas);
    EXPECT_EQ(LineaOptions(lob, tabla(largas)), "OPTIONS (BINDSIZE=380215, READSIZE=380215)");
}

// Globalization Support Guide, "Locale Data": Oracle's names of character sets, which NLS
// settings and the CHARACTERSET clause take in any case; a name Oracle does not have stops the
// loader.
TEST(ReglasCargador, CharacterSetsAreOraclesOwnNames) {
    for (const char* juego : {"AL32UTF8", "UTF8", "UTF16", "AL16UTF16", "WE8ISO8859P1",
                              "WE8ISO8859P15", "WE8MSWIN1252", "we8mswin1252", "WE8PC850",
                              "EE8MSWIN1250", "CL8MSWIN1251", "ZHS16GBK", "JA16SJIS", "US7ASCII"})
        EXPECT_TRUE(EsJuegoDeCaracteres(juego)) << juego;
    for (const char* juego :
         {"LATIN1", "UTF-8", "ISO-8859-1", "CP1252", "WINDOWS-1252", "AL32UTF", "", "UTF8 INFILE"})
        EXPECT_FALSE(EsJuegoDeCaracteres(juego)) << juego;
}

// Utilities, "Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY": leading whitespace is
// skipped while the optional enclosure is looked for, so with a blank or tab terminator the
// second of two terminators is taken for the next field's leading whitespace and the fields
// after an empty one shift. A decimal comma in fields that a comma ends and nothing encloses is
// two fields ("Specifying Delimiters").
TEST(ReglasCargador, TerminatorsAndEnclosureThatReadOtherwise) {
    struct Caso {
        int terminador;
        bool comillas;
        bool aviso;
        bool comaRechazada;
    };
    const Caso casos[] = {
        {0, true, false, false}, {0, false, false, false}, {1, true, false, false},
        {1, false, false, true}, {2, true, true, false},   {2, false, false, false},
        {3, true, true, false},  {3, false, false, false},
    };
    for (const Caso& c : casos) {
        TDatosGeneracion datos = datosCompletos("/tmp");
        datos.Terminador = c.terminador;
        datos.IncluirOptionally = c.comillas;
        const std::optional<std::string> aviso = AvisoTerminadorBlanco(datos);
        EXPECT_EQ(aviso.has_value(), c.aviso) << c.terminador << c.comillas;
        if (aviso) {
            EXPECT_NE(aviso->find("\"Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY\""),
                      std::string::npos);
        }
        TOpcionesControl todas;
        todas.ComaDecimal = true;
        TOpcionesControl una;
        una.ColumnasComaDecimal = {"IMPORTE"};
        for (const TOpcionesControl* opciones : {&todas, &una})
            EXPECT_EQ(mensajeDe([&] { ComprobarComaDecimal(datos, *opciones); }),
                      c.comaRechazada
                          ? "La coma decimal no puede ir con el terminador coma y sin comillas: "
                            "cada número se partiría en dos campos"
                          : "sin error")
                << c.terminador << c.comillas;
        EXPECT_EQ(mensajeDe([&] { ComprobarComaDecimal(datos, TOpcionesControl{}); }), "sin error");
    }
    EXPECT_EQ(*AvisoTerminadorBlanco([] {
        TDatosGeneracion d;
        d.Terminador = 3;
        return d;
    }()),
              "aviso: con el terminador tabulador y OPTIONALLY ENCLOSED BY, el cargador salta los "
              "blancos del principio de cada campo sin comillas, así que de dos terminadores "
              "seguidos el segundo no cierra un campo vacío y las columnas siguientes se corren "
              "(SQL*Loader, \"Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY\"); un "
              "campo vacío ha de ir entre comillas, o use --sin-comillas");
}

// The describe leaves out object, REF and collection columns (the engine cannot represent them):
// a table of nothing else would get an empty field list, which loads nothing.
TEST(ReglasCargador, ColumnsLeftOutAreNamed) {
    EXPECT_EQ(AvisoColumnasOmitidas({}), std::nullopt);
    EXPECT_EQ(*AvisoColumnasOmitidas({"FORMA"}),
              "aviso: el archivo de control deja fuera la columna FORMA, de tipos que el "
              "cargador no lee de un campo de texto (objetos, REF, colecciones)");
    EXPECT_EQ(*AvisoColumnasOmitidas({"FORMA", "DUENO"}),
              "aviso: el archivo de control deja fuera las columnas FORMA, DUENO, de tipos que "
              "el cargador no lee de un campo de texto (objetos, REF, colecciones)");
    EXPECT_EQ(mensajeDe([] {
                  ComprobarColumnasCargables({"SITIOS", {}, {"FORMA", "DUENO"}});
              }),
              "La tabla no tiene columnas que el cargador pueda cargar de un archivo plano: "
              "FORMA, DUENO son de tipos de objeto, REF o colecciones");
    EXPECT_EQ(mensajeDe([] {
                  ComprobarColumnasCargables(
                      {"SITIOS", {{"ID", FieldType::ftInteger, 0, "ID"}}, {"FORMA"}});
              }),
              "sin error");
}
