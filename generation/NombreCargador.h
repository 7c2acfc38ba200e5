#pragma once

#include <string>

// How the control file names the Oracle objects it loads. A name is written bare when an unquoted
// Oracle identifier spells it and it is no reserved word of Oracle SQL or of the loader, otherwise
// in double quotes with an inner one doubled. `IgnoraMayusculas` is the driver's word on whether
// its names ignore case: such a name is spelt by its letters only, and a reserved word of it is
// quoted in upper case, the spelling Oracle gives that name.

// A described column.
std::string NombreColumnaCargador(const std::string& Nombre, bool IgnoraMayusculas);

// A listed table. Names spelt exactly are the Oracle dictionary's, which lists the tables of
// other schemas as OWNER.TABLE: each part is written on its own.
std::string NombreTablaCargador(const std::string& Nombre, bool IgnoraMayusculas);
