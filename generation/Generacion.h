#pragma once

#include "generation/DatosGeneracion.h"

// Validates, describes the table through DtmLindqual->Query1, writes the control file and the
// batch file and confirms with "Archivos generados".
void GenerarArchivos(const TDatosGeneracion& Datos);
