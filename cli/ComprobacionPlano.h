#pragma once

#include "cli/LecturaPlano.h"
#include "generation/DatosGeneracion.h"
#include "runtime/RecordEnd.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct TLecturaPlano {
    std::string Terminador; // one character, as the control file writes it
    bool IncluirOptionally = true;
    std::string FormatoFecha = TDatosGeneracion{}.FormatoFecha;
    runtime::LoaderRecordEnd FinDeRegistro = runtime::LoaderRecordEnd::lineFeed;
    std::optional<std::uintmax_t> Lineas; // the whole file when none
    // A longer line is reported and skipped to its end: memory stays bounded.
    std::size_t LongitudMaxima = 1 << 20;
    // Findings of each kind written with their lines; the rest are only counted.
    std::size_t Muestras = 5;
};

struct TResumenPlano {
    std::uintmax_t Lineas = 0;
    std::uintmax_t ConHallazgos = 0; // lines, or 1 for an empty file
};

// Reads the flat file to its end (or Lectura.Lineas lines) and writes to `Salida`, one line each
// beginning with `Tabla`, what will not load into `Columnas`: a few findings of each kind with
// their line numbers, then how many more of each, then how many lines were read and how many had
// findings. Memory does not grow with the file. A field's length is that of its value without
// the enclosure, a doubled quote inside counting as one.
TResumenPlano ComprobarPlano(const TLectorPlano& Leer, const std::vector<TColumnaCarga>& Columnas,
                             const TLecturaPlano& Lectura, const std::string& Tabla,
                             const std::string& Ruta, std::ostream& Salida);
