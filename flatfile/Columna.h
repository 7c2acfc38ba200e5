#pragma once

#include <cstddef>
#include <string>

// What a column holds, as far as reading its field goes.
enum class TClaseColumna { texto, lob, numero, fecha, otra };

// One column of the table the flat file loads into.
struct TColumnaPlano {
    std::string Nombre; // as the database reports it: what a header row writes, what options name
    TClaseColumna Clase = TClaseColumna::otra;
    std::size_t Longitud = 0; // a text column's largest value in bytes; 0 when not known
    bool Timestamp = false;   // a date column that keeps fractions of a second
};
