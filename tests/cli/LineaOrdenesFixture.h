#pragma once

#include "cli/ComprobacionPlano.h"
#include "cli/LineaOrdenes.h"
#include "runtime/HostProfile.h"
#include "support/EngineTest.h"
#include "support/FinDeLinea.h"
#include "support/SqliteFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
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

// A reader over a string, `bloque` bytes at a time.
inline TLectorPlano lector(const std::string& texto, std::size_t bloque = 7) {
    auto posicion = std::make_shared<std::size_t>(0);
    return [texto, posicion, bloque](char* destino, std::size_t tamano) {
        const std::size_t n = std::min({tamano, bloque, texto.size() - *posicion});
        texto.copy(destino, n, *posicion);
        *posicion += n;
        return n;
    };
}
