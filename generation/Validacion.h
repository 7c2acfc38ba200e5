#pragma once

#include "generation/DatosGeneracion.h"
#include "runtime/HostProfile.h"

// Raises the first failing input check of a run, with its Spanish message.
void ValidarDatos(const TDatosGeneracion& Datos);

// Refuses a table name that, made into a file name, would leave the chosen directory.
void ComprobarNombreTabla(const std::string& Tabla,
                          const runtime::HostProfile& Perfil = runtime::HostProfile::native());
