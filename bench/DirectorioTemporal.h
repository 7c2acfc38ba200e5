#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

// A new directory of its own under /tmp for one benchmark's files, named after it.
inline std::string DirectorioTemporal(const std::string& Nombre) {
    std::string Plantilla = "/tmp/lindqual-" + Nombre + "-XXXXXX";
    if (!mkdtemp(Plantilla.data()))
        throw std::runtime_error("mkdtemp failed");
    return Plantilla;
}
