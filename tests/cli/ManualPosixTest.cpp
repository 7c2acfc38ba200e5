#include "cli/Opciones.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

// The page is one of the sources, read where the sources are.
TEST(Manual, EveryOptionOfTheTableHasItsEntryInTheManualPage) {
    std::istringstream pagina(readFile(LINDQUAL_MANUAL));
    // The lines that begin an entry: the one after each .TP.
    std::string entradas;
    bool Entrada = false;
    for (std::string linea; std::getline(pagina, linea);) {
        if (Entrada)
            entradas += linea + "\n";
        Entrada = linea == ".TP";
    }
    for (const TOpcion& opcion : TablaDeOpciones()) {
        std::string escrita;
        for (const char* c = opcion.Nombre; *c; ++c)
            escrita += *c == '-' ? "\\-" : std::string(1, *c);
        // The name whole: --formato-fecha is not found in --formato-fecha-columna.
        bool hallada = false;
        for (std::size_t en = entradas.find(escrita); en != std::string::npos && !hallada;
             en = entradas.find(escrita, en + 1)) {
            const char siguiente = entradas[en + escrita.size()];
            hallada = siguiente == ' ' || siguiente == '\n' || siguiente == '"';
        }
        EXPECT_TRUE(hallada) << opcion.Nombre;
    }
}
