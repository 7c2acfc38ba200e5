#pragma once

#include "flatfile/Tratamiento.h"
#include "generation/DatosGeneracion.h"
#include "runtime/HostProfile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A column of a control file's field list, with the one clause Lindqual writes after it.
struct TCampoControl {
    std::string Nombre; // as the database names it: unquoted, or as it stood between quotes
    enum class TClausula { ninguna, caracteres, fecha, timestamp, comaDecimal, millaresComa };
    TClausula Clausula = TClausula::ninguna;
    std::size_t Longitud = 0; // CHAR(n)
    std::string Mascara;      // DATE or TIMESTAMP
    std::string Modelo;       // the TO_NUMBER model of a decimal comma
};

// What a control file Lindqual wrote, or a hand edit of one within the same clauses, tells the
// loader about reading the flat file.
struct TControlLeido {
    std::size_t Saltar = 0;
    std::string JuegoCaracteres;
    std::string ArchivoPlano;
    bool FinCrLf = false;
    std::string Tabla; // as the database lists it: OWNER.TABLE, each part unquoted
    std::optional<char> Terminador;
    bool Comillas = false;
    bool TrailingNullcols = false;
    std::vector<TCampoControl> Campos;
};

// Reads the text of a control file. A clause or a value this reading does not know is refused
// with a Spanish message naming it and its line, never skipped.
TControlLeido LeerArchivoControl(const std::string& Texto);

// The treatment of each field the control file lists, in its order, by the columns of the
// described `Tabla`; a field the table has no column for is refused.
std::vector<TTratamiento> TratamientosDeControl(const TControlLeido& Control,
                                                const TTablaCarga& Tabla);

// How the loader splits the flat file by the control file.
TFormaRegistros FormaDeControl(const TControlLeido& Control,
                               const runtime::HostProfile& Perfil = runtime::HostProfile::native());
