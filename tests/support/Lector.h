#pragma once

#include "flatfile/Lineas.h"

#include <algorithm>
#include <memory>
#include <string>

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
