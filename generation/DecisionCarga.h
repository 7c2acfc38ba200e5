#pragma once

#include "flatfile/Columna.h"
#include "flatfile/Deteccion.h"
#include "flatfile/Tratamiento.h"
#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"
#include "runtime/HostProfile.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The choices a front end gave among those that reading the flat file could make otherwise.
// What is set here always wins over what was detected.
struct TEleccionesDadas {
    std::optional<int> Terminador;
    std::optional<bool> IncluirOptionally;
    std::optional<std::size_t> Saltar;
    std::optional<bool> FinDeRegistroCrLf;
    std::optional<std::string> JuegoCaracteres;
    std::optional<std::string> FormatoFecha;            // the common mask
    std::map<std::string, std::string> FormatosColumna; // by column, as the database names it
    std::optional<std::string> FormatoTimestamp;

    bool Alguna() const {
        return Terminador || IncluirOptionally || Saltar || FinDeRegistroCrLf || JuegoCaracteres ||
               FormatoFecha || !FormatosColumna.empty() || FormatoTimestamp;
    }
};

// The doubts of `Deteccion` that no choice in `Dadas` settles: a given mask for a column whose
// day and month were not told apart, a given header or skip for a first line not told from
// the records, a given decimal comma for numbers not told from thousands.
std::vector<TDuda> DudasPendientes(const TEleccionesDadas& Dadas, bool ComaDecimalDada,
                                   const TDeteccion& Deteccion);

// Whether detection leaves the optional enclosure out: a blank or tab terminator in a file
// without quotes.
bool SinComillasDetectadas(const TDeteccion& Deteccion);

// Puts each choice into the run's inputs and options: the given one, else the one `Deteccion`
// found when the file was read first, else the start value already there.
void DecidirElecciones(const TEleccionesDadas& Dadas, const TDeteccion* Deteccion,
                       TDatosGeneracion& Datos, TOpcionesControl& Opciones);

// The index of the terminator choice that writes `Caracter`.
int IndiceTerminador(char Caracter);

// The described columns as the flat file's reading knows them.
std::vector<TColumnaPlano> ColumnasPlano(const std::vector<TColumnaCarga>& Columnas);

// One described column's treatment: what the control file writes and the check reads by.
TTratamiento TratamientoDe(const TColumnaCarga& Descrita, const TDatosGeneracion& Datos,
                           const TOpcionesControl& Opciones);

// Each column's treatment, in the table's order.
std::vector<TTratamiento> Tratamientos(const TTablaCarga& Tabla, const TDatosGeneracion& Datos,
                                       const TOpcionesControl& Opciones);

// How the loader will split the flat file into records and fields.
TFormaRegistros FormaRegistros(const TDatosGeneracion& Datos, const TOpcionesControl& Opciones,
                               const runtime::HostProfile& Perfil = runtime::HostProfile::native());
