#pragma once

#include "flatfile/Caracteres.h"
#include "flatfile/Columna.h"
#include "flatfile/Lineas.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the values of one date column show.
struct TFechaDetectada {
    std::size_t Valores = 0;
    std::string Mascara;   // empty when the values do not settle one
    std::string Motivo;    // why not, when they do not
    bool Fraccion = false; // fractions of a second, which only a TIMESTAMP clause reads
};

// What reading the flat file found, column by column where it is the column's.
struct TDeteccion {
    std::size_t Lineas = 0; // lines read
    bool Cortada = false;   // a line too long to read ended the reading
    char Terminador = ';';
    std::size_t LineasMuestra = 0;   // the first lines, which choose the terminator
    std::size_t LineasConCampos = 0; // of them, those with the table's field count
    bool Comillas = false;           // some field is enclosed in double quotes
    bool Cabecera = false;           // the first line names the columns
    bool CrLf = false;               // the records end in CR LF
    std::string JuegoCaracteres;     // the loader's name; empty for plain ASCII
    bool MarcaBom = false;           // UTF-8 with a byte-order mark
    std::size_t RegistrosCortos = 0; // lines with fewer fields than the table has columns
    std::map<std::string, TFechaDetectada> Fechas;  // by column
    std::map<std::string, std::size_t> ComaDecimal; // number columns, with their values
    std::set<std::string> NumerosMezclados;        // number columns with both, which settle nothing
    std::map<std::string, std::size_t> Longitudes; // text columns' longest value in bytes
};

struct TLecturaDeteccion {
    std::optional<std::uintmax_t> Lineas; // nothing for the whole file
    // The terminator to split by when it was given; otherwise it is chosen.
    std::optional<char> Terminador;
    // The lines to skip before the data when they were given; otherwise a header is looked for.
    std::optional<std::size_t> Saltar;
    std::size_t LongitudMaxima = LongitudMaximaLinea;
};

// Reads the flat file through `Leer` as the loader will and finds what its control file needs
// for `Columnas`. Memory does not grow with the file: each column keeps counts, not values.
TDeteccion DetectarPlano(const TLectorPlano& Leer, const std::vector<TColumnaPlano>& Columnas,
                         const TLecturaDeteccion& Lectura);
