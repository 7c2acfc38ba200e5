#pragma once

#include "cli/LineaOrdenes.h"
#include "runtime/HostProfile.h"
#include "support/EngineTest.h"
#include "support/FinDeLinea.h"
#include "support/SqliteFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <system_error>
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

// The host's words for a file that is not there.
inline std::string textoNoExiste() {
#ifdef _WIN32
    return std::system_category().message(2); // ERROR_FILE_NOT_FOUND
#else
    return std::strerror(ENOENT);
#endif
}
