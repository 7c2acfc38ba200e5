#pragma once

#include "generation/DatosGeneracion.h"
#include "runtime/HostProfile.h"

#include <string>

// Raises the first failing input check of a run, with its Spanish message.
void ValidarDatos(const TDatosGeneracion& Datos);

// The batch file's bytes for `Texto`, refused with `Sujeto` at the head of the message where the
// command interpreter would not read it back as written.
std::string TextoDelBatch(const std::string& Texto, const std::string& Sujeto);

// Refuses a table name that, made into a file name, would leave the chosen directory.
void ComprobarNombreTabla(const std::string& Tabla,
                          const runtime::HostProfile& Perfil = runtime::HostProfile::native());
