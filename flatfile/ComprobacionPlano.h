#pragma once

#include "flatfile/Caracteres.h"
#include "flatfile/Columna.h"
#include "flatfile/Lineas.h"
#include "flatfile/Tratamiento.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TLecturaPlano {
    TFormaRegistros Forma;
    std::optional<std::uintmax_t> Lineas; // the whole file when none
    std::size_t LongitudMaxima = LongitudMaximaLinea;
};

enum class TClaseHallazgo {
    bom,
    cabecera,
    larga,
    crLf,
    lfSuelto,
    comillas,
    campos,
    longitud,
    fecha,
    vacio,
    clases,
    // Not a finding: the dates cannot be checked.
    mascaraDesconocida = clases,
};

// One thing in the flat file that will not load as the table expects. Valor and Mascara are
// valid only while the finding is being handed over.
struct THallazgo {
    TClaseHallazgo Clase;
    std::uintmax_t Linea = 0; // from 1; 0 for the file as a whole
    std::size_t Campo = 0;    // from 1, for a field's finding
    const TColumnaPlano* Columna = nullptr;
    std::size_t Cuenta = 0; // the fields of the line, or the field's bytes
    std::size_t Tope = 0;   // the table's columns, the column's bytes or the longest line read
    std::string_view Valor = {};
    std::string_view Mascara = {};
};

// The finding as a Spanish sentence, after "línea N: " where it has a line.
std::string TextoHallazgo(const THallazgo& Hallazgo);

struct TResumenPlano {
    std::uintmax_t Lineas = 0;
    std::uintmax_t ConHallazgos = 0; // lines, or 1 for an empty file
};

// Reads the flat file to its end (or Lectura.Lineas lines) and hands `Hallazgo` each thing that
// will not load into the columns `Columnas` treat. Memory does not grow with the file. A field's
// length is that of its value without the enclosure, a doubled quote inside counting as one.
TResumenPlano ComprobarPlano(const TLectorPlano& Leer, const std::vector<TTratamiento>& Columnas,
                             const TLecturaPlano& Lectura,
                             const std::function<void(const THallazgo&)>& Hallazgo);
