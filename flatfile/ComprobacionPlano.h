#pragma once

#include "flatfile/Caracteres.h"
#include "flatfile/Columna.h"
#include "flatfile/Lineas.h"
#include "flatfile/SesionCargador.h"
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
    TSesionCargador Sesion;
    std::optional<std::uintmax_t> Lineas; // the whole file when none
    std::size_t LongitudMaxima = LongitudMaximaLinea;
};

enum class TClaseHallazgo {
    // The loader rejects the record.
    sinSegundaComilla,
    sinTerminador,
    faltanColumnas,
    campoLargo,
    valorLargo,
    numero,
    fecha,
    // It loads, maybe not as meant.
    bom,
    cabecera,
    crEnDato,
    camposDeMas,
    // It is not checked.
    larga,
    vacio,
    clases,
    // Not a finding of a record: a column's dates cannot be checked.
    mascaraDesconocida = clases,
};

constexpr bool Rechaza(TClaseHallazgo Clase) {
    return Clase <= TClaseHallazgo::fecha;
}

// One thing in the flat file that will not load as the table expects. Valor and Mascara are
// valid only while the finding is being handed over.
struct THallazgo {
    TClaseHallazgo Clase;
    std::uintmax_t Registro = 0; // the logical record, from 1; 0 for the file as a whole
    std::uintmax_t Linea = 0;    // the line it starts on
    std::size_t Campo = 0;       // from 1, for a field's finding
    const TColumnaPlano* Columna = nullptr;
    std::size_t Cuenta = 0; // the record's fields, or the field's bytes
    std::size_t Tope = 0;   // the table's columns, the longest the field or column takes
    std::string_view Valor = {};
    std::string_view Mascara = {};
    const char* Error = nullptr; // the loader's or Oracle's own words
};

// The finding as a Spanish sentence, the loader's own words in it as the loader writes them.
std::string TextoHallazgo(const THallazgo& Hallazgo);

struct TResumenPlano {
    std::uintmax_t Registros = 0; // read, the skipped ones among them
    std::uintmax_t Saltados = 0;
    std::uintmax_t Cargarian = 0;
    std::uintmax_t Rechazados = 0;
    std::uintmax_t SinComprobar = 0; // records too long to read here

    // Whether every record the loader reads would load.
    bool TodoCarga() const { return Registros > 0 && Cargarian == Registros - Saltados; }
};

// The load's dry run: reads the flat file to its end (or Lectura.Lineas lines) as the loader
// reads it by the control file that `Columnas` and Lectura.Forma describe, and hands `Hallazgo`
// each record it would reject, with the first reason, and each thing that would load otherwise
// than meant. Memory does not grow with the file.
TResumenPlano ComprobarPlano(const TLectorPlano& Leer, const std::vector<TTratamiento>& Columnas,
                             const TLecturaPlano& Lectura,
                             const std::function<void(const THallazgo&)>& Hallazgo);
