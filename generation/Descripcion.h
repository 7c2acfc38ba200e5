#pragma once

#include "database/Query.h"
#include "generation/DatosGeneracion.h"

#include <string>
#include <vector>

// Closes `Consulta`, points it at the alias and opens it on the table's empty "SELECT *"; the
// columns come back in the table's order, named as the control file must write them.
std::vector<TColumnaCarga> DescribirTabla(database::Query& Consulta, const std::string& Alias,
                                          const std::string& Tabla);

// The generate command without its confirmation: validates the run, describes its table through
// `Consulta` and writes the control file and the batch file. The window and the command line
// both run it, so that they write the same bytes.
void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos);
