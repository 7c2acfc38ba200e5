#pragma once

#include "database/Query.h"
#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"

// The generate command without its confirmation: validates the run, describes its table through
// `Consulta` and writes the control file and the batch file. The window and the command line
// both run it, so that they write the same bytes; the window passes no options.
void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const TOpcionesControl& Opciones = {});
