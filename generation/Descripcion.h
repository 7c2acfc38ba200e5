#pragma once

#include "database/Query.h"
#include "generation/DatosGeneracion.h"

#include <string>

// Closes `Consulta`, points it at the alias and opens it on the table's empty "SELECT *"; the
// table and its columns, in the table's order, come back named as the control file must write
// them.
TTablaCarga DescribirTabla(database::Query& Consulta, const std::string& Alias,
                           const std::string& Tabla);
