#pragma once

#include "generation/DatosGeneracion.h"
#include "runtime/HostProfile.h"

#include <string>

// The paths of the two files: a directory, a separator, the table and the extension. The
// chooser's directory ends in a separator only at a drive root, which then shows twice in a row
// ("C:\\EMPLEADOS.ctl"); the path is used so, as both hosts read a doubled separator as one.

std::string
NombreArchivoControl(const std::string& Directorio, const std::string& Tabla,
                     const runtime::HostProfile& Perfil = runtime::HostProfile::native());

std::string NombreArchivoBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil);
