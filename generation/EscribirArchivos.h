#pragma once

#include "database/Query.h"
#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"

#include <functional>

// What EscribirArchivos is about to do, for a caller that says where a failure happened.
enum class TPasoEscritura { comprobar, describir, escribirControl, escribirBatch };

// The generate command without its confirmation: validates the run, describes its table through
// `Consulta` and writes the control file and the batch file. The window and the command line
// both run it, so that they write the same bytes; the window passes no options. `AlEmpezar`
// hears of each step before it runs.
void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const TOpcionesControl& Opciones = {},
                      const std::function<void(TPasoEscritura)>& AlEmpezar = nullptr);
