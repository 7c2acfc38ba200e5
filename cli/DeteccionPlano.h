#pragma once

#include "cli/OpcionesCarga.h"
#include "database/Query.h"
#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The options the control file of Datos.Tabla gets. With --detectar its flat file is read first:
// each choice is a line on `Salida` and goes into `Datos` and the options where the command line
// gave none. Without it, the options as given.
TOpcionesControl OpcionesDeLaTabla(database::Query& Consulta, const TOpcionesCarga& Carga,
                                   TDatosGeneracion& Datos, std::ostream& Salida);

// The same lines for `Plano` and `Columnas`, reading at most `Lineas` lines; nothing is written.
void InformarDeteccion(const std::string& Tabla, const std::string& Plano,
                       const std::vector<TColumnaCarga>& Columnas, const TOpcionesCarga& Carga,
                       const TDatosGeneracion& Datos, std::optional<std::size_t> Lineas,
                       std::ostream& Salida);
