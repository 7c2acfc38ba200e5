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
    std::size_t Nulos = 0;    // NA, NULL, - and the like: missing values, which say nothing
    std::string Mascara;      // empty when the values do not settle one
    std::string Motivo;       // why not, when they do not; how it was settled, when the file did
    bool Fraccion = false;    // fractions of a second, which only a TIMESTAMP clause reads
    bool Timestamp = false;   // the column's, which keeps them
    std::uint8_t Idiomas = 0; // the languages of month names the loader's session must read
};

// Where the file's evidence is split: a choice the file does not settle.
enum class TClaseDuda { diaMes, millares, cabecera };

struct TDuda {
    TClaseDuda Clase;
    std::string Columna;                // the column whose values are split
    std::vector<std::uintmax_t> Lineas; // the first lines that show it, from 1
    std::string Conjetura;              // the best guess, as the report names it
    std::string Otra;                   // the other way the values read
};

// What reading the flat file found, column by column where it is the column's.
struct TDeteccion {
    std::size_t Lineas = 0; // lines read
    bool Cortada = false;   // a line too long to read ended the reading
    char Terminador = ';';
    std::size_t LineasMuestra = 0;   // the first lines, which choose the terminator
    std::size_t LineasConCampos = 0; // of them, those with the table's field count
    bool Comillas = false;           // some field is enclosed in double quotes
    std::size_t Previas = 0;         // comments and loose lines before the records
    bool Cabecera = false;           // a first line unlike the rest, or that names the columns
    bool CabeceraNombra = false;     // it names them
    bool CrLf = false;               // the records end in CR LF
    std::string JuegoCaracteres;     // the loader's name; empty for plain ASCII
    bool MarcaBom = false;           // UTF-8 with a byte-order mark
    std::size_t RegistrosCortos = 0; // lines with fewer fields than the table has columns
    std::map<std::string, TFechaDetectada> Fechas;   // by column
    std::map<std::string, std::size_t> ComaDecimal;  // number columns, with their values
    std::map<std::string, std::size_t> MillaresComa; // commas between thousands, with their values
    std::set<std::string> NumerosMezclados;        // number columns with both, which settle nothing
    std::map<std::string, std::size_t> Longitudes; // text columns' longest value in bytes
    std::vector<TDuda> Dudas;                      // in the table's order, the header first
};

struct TLecturaDeteccion {
    std::optional<std::uintmax_t> Lineas; // nothing for the whole file
    // The terminator to split by when it was given; otherwise it is chosen.
    std::optional<char> Terminador;
    // The lines to skip before the data when they were given; otherwise those before the records
    // and a header.
    std::optional<std::size_t> Saltar;
    std::size_t LongitudMaxima = LongitudMaximaLinea;
};

// Whether a field holds what files write for a missing value: nothing, NA, N/A, NULL, a dash.
bool EsNulo(std::string_view Valor);

// Reads the flat file through `Leer` as the loader will and finds what its control file needs
// for `Columnas`. Memory does not grow with the file: each column keeps counts, not values. A
// file in UTF-16 is refused: its bytes are not what the rules here read.
TDeteccion DetectarPlano(const TLectorPlano& Leer, const std::vector<TColumnaPlano>& Columnas,
                         const TLecturaDeteccion& Lectura);
