#pragma once

#include "generation/DatosGeneracion.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

struct TLecturaPlano {
    std::string Terminador; // one character, as the control file writes it
    bool IncluirOptionally = true;
    std::size_t Lineas = 100;
    // A longer line is reported and ends the reading: its end cannot be found without reading on.
    std::size_t LongitudMaxima = 1 << 20;
};

// What in the first lines of `Archivo` will not load into `Columnas`, one Spanish sentence a
// finding, each naming its line. A field's length is that of its value without the enclosure, a
// doubled quote inside counting as one.
std::vector<std::string> ComprobarPlano(std::istream& Archivo,
                                        const std::vector<TColumnaCarga>& Columnas,
                                        const TLecturaPlano& Lectura);
