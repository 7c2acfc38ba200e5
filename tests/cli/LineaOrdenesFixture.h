#pragma once

#include "cli/LineaOrdenes.h"
#include "runtime/HostProfile.h"
#include "support/EngineTest.h"
#include "support/FinDeLinea.h"
#include "support/SqliteFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

struct TResultado {
    int Estado;
    std::string Salida;
    std::string Errores;
};

inline TResultado ejecutar(const std::vector<std::string>& argumentos) {
    std::ostringstream salida, errores;
    const int estado = EjecutarLineaOrdenes(argumentos, salida, errores);
    return {estado, salida.str(), errores.str()};
}
