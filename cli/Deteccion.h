#pragma once

#include "cli/ComprobacionPlano.h"
#include "cli/Opciones.h"
#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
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
    std::size_t Lineas = 0;          // lines read
    bool Cortada = false;            // a line too long to read ended the reading
    int Terminador = 0;              // index of the choice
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
    std::optional<int> Terminador;
    // The lines to skip before the data when they were given; otherwise a header is looked for.
    std::optional<std::size_t> Saltar;
    std::size_t LongitudMaxima = 1 << 20;
};

// Reads the flat file through `Leer` as the loader will and finds what its control file needs
// for `Columnas`. Memory does not grow with the file: each column keeps counts, not values.
TDeteccion DetectarPlano(const TLectorPlano& Leer, const std::vector<TColumnaCarga>& Columnas,
                         const TLecturaDeteccion& Lectura);

// Detects the flat file `Ruta` of `Tabla` as the options say and writes on `Salida` how many
// lines were read, then each choice; nothing else is written.
TDeteccion InformarDeteccion(const TLectorPlano& Leer, const std::string& Tabla,
                             const std::string& Ruta, const std::vector<TColumnaCarga>& Columnas,
                             const TOpcionesCarga& Carga, const TDatosGeneracion& Datos,
                             std::ostream& Salida);

// Each choice as one Spanish line, saying where an option the command line gave wins; `Datos` is
// the run, whose common mask an undecided date column keeps.
std::vector<std::string> LineasDeDeteccion(const TDeteccion& Deteccion,
                                           const std::vector<TColumnaCarga>& Columnas,
                                           const TOpcionesCarga& Carga,
                                           const TDatosGeneracion& Datos);

// A count as Spanish writes it, a dot between thousands: 9.812.
std::string Cantidad(std::size_t N);

// The detected choices put into a run's inputs and options where the command line gave none.
void AplicarDeteccion(const TDeteccion& Deteccion, const TOpcionesCarga& Carga,
                      TDatosGeneracion& Datos, TOpcionesControl& Opciones);
