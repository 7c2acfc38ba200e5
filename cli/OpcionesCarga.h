#pragma once

#include "generation/OpcionesControl.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The load options of the command line: what the control file and the script are told beyond
// the window's inputs, and whether the flat file is read first to choose them.
struct TOpcionesCarga {
    TOpcionesControl Control;
    bool Detectar = false;
    // The lines --detectar reads; nothing for the whole file.
    std::optional<std::size_t> LineasDeteccion = 10000;
    // Every option the command line gave, load options or not: a detected choice never
    // overrides one of them.
    std::set<std::string> Dadas;
};

// Whether Argumentos[i] is a load option of the order (`Generar`, or comprobar); if it is, it and
// its value are read into `Carga` and `i` is left at the last argument taken. Every option name
// seen is noted in Carga.Dadas. Bad usage raises ErrorDeUso.
bool LeerOpcionCarga(const std::vector<std::string>& Argumentos, std::size_t& i, bool Generar,
                     TOpcionesCarga& Carga);

// The load options for --help.
std::string TextoAyudaCarga();
