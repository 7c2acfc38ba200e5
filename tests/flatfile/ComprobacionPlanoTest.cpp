#include "flatfile/ComprobacionPlano.h"
#include "support/Lector.h"

#include <gtest/gtest.h>

namespace {

using TFin = runtime::HostProfile::RecordEnd;

// A finding as "RECORD:kind", one after the other.
std::string Resumen(const THallazgo& h) {
    static const char* const nombres[] = {"comilla", "terminador", "faltan", "campo",    "valor",
                                          "numero",  "fecha",      "bom",    "cabecera", "cr",
                                          "demas",   "larga",      "vacio",  "mascara"};
    return std::to_string(h.Registro) + ":" + nombres[static_cast<int>(h.Clase)] + " ";
}

// ID NUMBER, NOMBRE VARCHAR2(5), ALTA DATE "DD/MM/YYYY".
std::vector<TTratamiento> Columnas() {
    std::vector<TTratamiento> c(3);
    c[0].Columna = {"ID", TClaseColumna::numero};
    c[1].Columna = {"NOMBRE", TClaseColumna::texto, 5};
    c[2].Columna = {"ALTA", TClaseColumna::fecha};
    c[2].Mascara = "DD/MM/YYYY";
    return c;
}

struct Caso {
    const char* regla; // the documentation's section
    std::string datos;
    std::string hallazgos;
    std::uintmax_t registros, saltados, cargarian, rechazados;
    std::function<void(TLecturaPlano&, std::vector<TTratamiento>&)> preparar = nullptr;
};

} // namespace

// Each case from Oracle Database Utilities, the SQL*Loader chapters named in `regla`.
TEST(ComprobacionPlano, RecordsReadAsTheLoaderReadsThem) {
    const Caso casos[] = {
        {"Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY",
         "1;\"Ana\";01/02/2024\n2;\"P;Q\";01/02/2024\n3;\"a\"\"b\";01/02/2024\n"
         "4;  \"Eva\"  ;01/02/2024\n5;\"abierto;01/02/2024\n6;\"Bea\" x;01/02/2024\n",
         "5:comilla 6:terminador ", 6, 0, 4, 2},
        {"Handling Short Records with Missing Data", "1;Ana\n2;Luis;01/02/2024\n", "1:faltan ", 2,
         0, 1, 1},
        {"TRAILING NULLCOLS", "1;Ana\n2\n", "", 2, 0, 2, 0,
         [](TLecturaPlano&, std::vector<TTratamiento>& c) {
             for (TTratamiento& t : c)
                 t.PuedeFaltar = true;
         }},
        {"extra fields are not read", "1;Ana;01/02/2024;de más\n", "1:demas ", 1, 0, 1, 0},
        {"Criteria for Discarded Records: without WHEN no record is discarded", ";;\n", "", 1, 0, 1,
         0},
        {"Maximum Length of Delimited Data", "1;" + std::string(256, 'x') + ";\n", "1:campo ", 1, 0,
         0, 1},
        {"CHAR(n) raises the field's maximum", "1;" + std::string(300, 'x') + ";\n", "", 1, 0, 1, 0,
         [](TLecturaPlano&, std::vector<TTratamiento>& c) {
             c[1].LongitudCampo = 300;
             c[1].Columna.Longitud = 300;
         }},
        {"a value longer than its column", "1;Marcelo;\n", "1:valor ", 1, 0, 0, 1},
        {"datatypes: a number and a date that do not convert", "x;Ana;\n2;Ana;31/02/2024\n",
         "1:numero 2:fecha ", 2, 0, 0, 2},
        {"SKIP", "ID;NOMBRE;ALTA\n1;Ana;01/02/2024\n", "", 2, 1, 1, 0,
         [](TLecturaPlano& l, std::vector<TTratamiento>&) { l.Forma.Saltar = 1; }},
        {"a header not skipped", "ID;NOMBRE;ALTA\n1;Ana;01/02/2024\n", "1:cabecera 1:numero ", 2, 0,
         1, 1},
        {"Stream Record Format on UNIX: a CR before the LF is data",
         "1;Ana;01/02/2024\r\n2;Ana\r\n", "1:fecha 2:faltan ", 2, 0, 0, 2},
        {"the CR loads into a text column", "1;;Ana\r\n", "1:cr ", 1, 0, 1, 0,
         [](TLecturaPlano&, std::vector<TTratamiento>& c) { std::swap(c[1], c[2]); }},
        // Blanks, a CR among them, after the closing quote are skipped: nothing of it loads.
        {"Fields Using OPTIONALLY ENCLOSED BY: the CR after the closing quote", "1;;\"Ana\"\r\n",
         "", 1, 0, 1, 0,
         [](TLecturaPlano&, std::vector<TTratamiento>& c) { std::swap(c[1], c[2]); }},
        {"str '\\r\\n': a bare LF is data", "1;\"Ana\nB\";01/02/2024\r\n2;Eva;01/02/2024\r\n", "",
         2, 0, 2, 0, [](TLecturaPlano& l, std::vector<TTratamiento>&) { l.Forma.FinCrLf = true; }},
        {"Stream Record Format on Windows: the first record's end",
         "1;Ana;01/02/2024\r\n2;Eva;01/02/2024\r\n", "", 2, 0, 2, 0,
         [](TLecturaPlano& l, std::vector<TTratamiento>&) {
             l.Forma.FinDelCargador = TFin::firstFound;
         }},
        {"Using Byte Order Marks: UTF-8 skips the mark",
         "\xEF\xBB\xBF"
         "1;Ana;\n",
         "", 1, 0, 1, 0,
         [](TLecturaPlano& l, std::vector<TTratamiento>&) {
             l.Forma.JuegoCaracteres = "AL32UTF8";
         }},
        {"other character sets read it as data",
         "\xEF\xBB\xBF"
         "1;Ana;\n",
         "1:bom 1:numero ", 1, 0, 0, 1},
        {"an empty file", "", "0:vacio ", 0, 0, 0, 0},
        {"quotes and terminators past the first 16 and 64 bytes, a CR that is data, the last "
         "line without its LF",
         std::string(62, '0') + "1;\"A;a\";01/02/2024\n" + std::string(14, '0') +
             "2;  \"Eva\" ;01/02/2024\r\n3;\"x\"\"y\";01/02/2024\n4;\"" + std::string(70, ' ') +
             "\";01/02/2024",
         "2:fecha 4:valor ", 4, 0, 2, 2},
    };
    // Read a few bytes at a time, the lines run across the ends of the blocks; in one block,
    // they are read where it holds them.
    for (const std::size_t bloque : {1, 7, 17, 64, 65536}) {
        for (const Caso& c : casos) {
            TLecturaPlano lectura;
            lectura.Forma.Terminador = ';';
            std::vector<TTratamiento> columnas = Columnas();
            if (c.preparar)
                c.preparar(lectura, columnas);
            std::string hallazgos;
            const TResumenPlano r =
                ComprobarPlano(lector(c.datos, bloque), columnas, lectura,
                               [&](const THallazgo& h) { hallazgos += Resumen(h); });
            SCOPED_TRACE(bloque);
            EXPECT_EQ(hallazgos, c.hallazgos) << c.regla;
            EXPECT_EQ(r.Registros, c.registros) << c.regla;
            EXPECT_EQ(r.Saltados, c.saltados) << c.regla;
            EXPECT_EQ(r.Cargarian, c.cargarian) << c.regla;
            EXPECT_EQ(r.Rechazados, c.rechazados) << c.regla;
            EXPECT_EQ(r.TodoCarga(), c.rechazados == 0 && c.registros > 0) << c.regla;
        }
    }
}

TEST(ComprobacionPlano, EachRejectionNamesItsRecordColumnAndTheLoadersWords) {
    std::vector<std::string> textos;
    ComprobarPlano(
        lector("1;\"abierto;x\n2;Ana;32/01/2024\nx;Ana;\n3;Marcelo;\n4;Ana\n"), Columnas(),
        [] {
            TLecturaPlano l;
            l.Forma.Terminador = ';';
            return l;
        }(),
        [&](const THallazgo& h) { textos.push_back(TextoHallazgo(h)); });
    EXPECT_EQ(textos, (std::vector<std::string>{
                          "campo 2 (NOMBRE): second enclosure string not present",
                          "campo 3 (ALTA): ORA-01847: day of month must be between 1 and last day "
                          "of month: \"32/01/2024\" con la máscara \"DD/MM/YYYY\"",
                          "campo 1 (ID): ORA-01722: invalid number: \"x\"",
                          "campo 2 (NOMBRE): ORA-12899: value too large for column (actual: 7, "
                          "maximum: 5)",
                          "campo 3 (ALTA): Column not found before end of logical record (use "
                          "TRAILING NULLCOLS); el registro tiene 2 campos, la tabla 3 columnas",
                      }));
}

TEST(ComprobacionPlano, ALongLineIsReportedAndTheReadingGoesOnAcrossBlocks) {
    const std::vector<TTratamiento> columnas(2);
    TLecturaPlano lectura;
    lectura.Forma.Terminador = ';';
    lectura.LongitudMaxima = 10;
    const std::string texto =
        "a;b\n" + std::string(100000, 'x') + "\na;b;c\nabcdefghi;\n" + std::string(11, 'y');
    for (std::size_t bloque : {1, 3, 11, 65536}) {
        std::string hallazgos;
        const TResumenPlano resumen =
            ComprobarPlano(lector(texto, bloque), columnas, lectura,
                           [&](const THallazgo& h) { hallazgos += Resumen(h); });
        EXPECT_EQ(hallazgos, "2:larga 3:demas 5:larga ") << bloque;
        EXPECT_EQ(resumen.Registros, 5u);
        EXPECT_EQ(resumen.SinComprobar, 2u);
        EXPECT_EQ(resumen.Cargarian, 3u);
        EXPECT_FALSE(resumen.TodoCarga());
    }
    // --lineas stops the reading, wherever the block ends.
    lectura.Lineas = 1;
    EXPECT_EQ(
        ComprobarPlano(lector(texto, 65536), columnas, lectura, [](const THallazgo&) {}).Registros,
        1u);
}
