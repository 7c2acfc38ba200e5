#pragma once

#include "generation/DatosGeneracion.h"
#include "runtime/HostProfile.h"

#include <string>

// The path of the batch file: the chooser's directory, a separator, the table and the extension.
std::string NombreArchivoBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil);

// The one command line that runs the loader, without its line end.
std::string LineaBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil);

// Writes the batch file into Datos.DirectorioBatch.
void EscribirArchivoBatch(const TDatosGeneracion& Datos,
                          const runtime::HostProfile& Perfil = runtime::HostProfile::native());
