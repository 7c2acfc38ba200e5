#include "flatfile/ComprobacionPlano.h"
#include "support/Lector.h"

#include <gtest/gtest.h>

namespace {

// A finding as "LINE: sentence", one a line.
std::string Texto(const THallazgo& h) {
    return std::to_string(h.Linea) + ": " + TextoHallazgo(h) + "\n";
}

} // namespace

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
                           [&](const THallazgo& h) { hallazgos += Texto(h); });
        EXPECT_EQ(hallazgos, "2: tiene más de 10 bytes; no se comprueba\n"
                             "3: 3 campos, la tabla tiene 2 columnas\n"
                             "5: tiene más de 10 bytes; no se comprueba\n")
            << bloque;
        EXPECT_EQ(resumen.Lineas, 5u);
        EXPECT_EQ(resumen.ConHallazgos, 3u);
    }
    // --lineas stops the reading, wherever the block ends.
    lectura.Lineas = 1;
    EXPECT_EQ(
        ComprobarPlano(lector(texto, 65536), columnas, lectura, [](const THallazgo&) {}).Lineas,
        1u);
}
