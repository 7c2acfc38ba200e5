#pragma once

#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"
#include "runtime/HostProfile.h"

#include <string>

// The one command line that runs the loader, without its line end.
std::string LineaBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil,
                       const TOpcionesControl& Opciones = {});

// Writes the batch file into Datos.DirectorioBatch.
void EscribirArchivoBatch(const TDatosGeneracion& Datos,
                          const runtime::HostProfile& Perfil = runtime::HostProfile::native(),
                          const TOpcionesControl& Opciones = {});
