#pragma once

#include "flatfile/Columna.h"
#include "runtime/HostProfile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The longest field the loader takes when the control file gives no length.
constexpr std::size_t LongitudPorOmision = 255;

// How a number column's field becomes a number.
struct TReglaNumero {
    // Through TO_NUMBER with this model, the comma the decimal character and the dots between
    // thousands dropped; empty: the loader's own conversion, a decimal point.
    std::string ModeloComaDecimal;
    // Through TO_NUMBER with this model, the commas between thousands dropped and a point the
    // decimal character; empty: no thousands commas.
    std::string ModeloMillaresComa;
};

// How the loader treats one column's field: decided once, for the control file that tells the
// loader and for the check that reads the file as it will.
struct TTratamiento {
    TColumnaPlano Columna;
    bool Timestamp = false;        // a date column read by a TIMESTAMP clause instead of DATE
    std::string Mascara;           // a date column's mask
    TReglaNumero Numero;           // a number column's rule
    std::size_t LongitudCampo = 0; // the field's CHAR(n); 0: the loader's LongitudPorOmision
    bool PuedeFaltar = false;      // missing at the end of a record, it loads as a null
};

// How the loader splits the file into records and fields.
struct TFormaRegistros {
    std::optional<char> Terminador; // none: the record is one field
    bool Comillas = true;           // OPTIONALLY ENCLOSED BY '"'
    bool FinCrLf = false;           // "str '\r\n'": every record ends in CR LF
    // Without it, the host's loader's own record end.
    runtime::HostProfile::RecordEnd FinDelCargador = runtime::HostProfile::RecordEnd::lineFeed;
    std::size_t Saltar = 0;
    std::string JuegoCaracteres; // the loader's name; empty: the session's
};
