#pragma once

#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The loader's own rules for what the control file and the script write, each decided here once
// for whoever writes or checks it.

// The longest CHAR(n) the loader takes for a CLOB field of the data file: 2 GB.
inline constexpr std::size_t LongitudLobMaxima = 2147483647;

// The length the control file gives a field of `Columna`, CHAR(n): a character column longer
// than the loader's 255 bytes, or a CLOB given a length; 0 where the loader's default holds.
std::size_t LongitudCampo(const TColumnaCarga& Columna, const TOpcionesControl& Opciones);

// The model a TO_NUMBER of `Columna` reads its values with: as many digits before and after the
// decimal character as the column holds.
std::string ModeloNumero(const TColumnaCarga& Columna);

// `Texto` with each double quote written \", the loader's escape inside a double-quoted string.
std::string ConEscapes(const std::string& Texto);

// The SQL string that loads the column `Nombre` (as the control file writes it) from a number
// written with a decimal comma and, maybe, dots between thousands, read by the TO_NUMBER model
// `Modelo`; a dot anywhere else rejects the record.
std::string ExpresionComaDecimal(const std::string& Nombre, const std::string& Modelo);

// The SQL string that loads the column `Nombre` from a number written as the United States write
// them, commas between thousands and a decimal point, read by the TO_NUMBER model `Modelo`.
std::string ExpresionMillaresComa(const std::string& Nombre, const std::string& Modelo);

// The clause after the name of a TIMESTAMP column given `Mascara`; a column that keeps a time
// zone gets the type that reads it, and the mask the zone's offset when it names none.
std::string ClausulaTimestamp(const TColumnaCarga& Columna, const std::string& Mascara);

// The OPTIONS line, empty when there is nothing to say: the lines to skip, and the bind array
// and read buffer when a record of `Tabla` with the options' LOB length can exceed the loader's
// defaults.
std::string LineaOptions(const TOpcionesControl& Opciones, const TTablaCarga& Tabla);

// Whether Oracle names `Juego` a character set, in any case.
bool EsJuegoDeCaracteres(std::string_view Juego);

// Whether the loader may read the last character of `Texto`, a backslash, and the closing quote
// after it as a quote inside the string.
bool AcabaEnEscape(std::string_view Texto);

// Refuses decimal commas in a file whose fields end at a comma and cannot be enclosed.
void ComprobarComaDecimal(const TDatosGeneracion& Datos, const TOpcionesControl& Opciones);

// What to say about a blank or tab terminator with the optional enclosure, nothing otherwise.
std::optional<std::string> AvisoTerminadorBlanco(const TDatosGeneracion& Datos);

// Refuses a table whose every column was left out: its field list would be empty.
void ComprobarColumnasCargables(const TTablaCarga& Tabla);

// What to say about the columns the describe left out, nothing when none was.
std::optional<std::string> AvisoColumnasOmitidas(const std::vector<std::string>& Omitidas);

// Refuses a password the loader cannot be given on its command line.
void ComprobarPasswordCargador(const std::string& Password);

// The userid= value of the script, the password quoted where the loader would split it.
std::string LoginCargador(const TDatosGeneracion& Datos, TLoginCargador Login);
