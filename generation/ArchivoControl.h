#pragma once

#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"
#include "runtime/HostProfile.h"

#include <string>

// The character of a terminator choice; nothing for an index outside the choices.
std::string CaracterTerminador(int Terminador);

// Writes the SQL*Loader control file at Datos.ArchivoControl, making its directory first, for
// `Tabla`. The table's and the columns' names are written as given: the caller quotes them where
// Oracle needs it. Datos.Tabla is not read.
void EscribirArchivoControl(const TDatosGeneracion& Datos, const TTablaCarga& Tabla,
                            const TOpcionesControl& Opciones = {},
                            const runtime::HostProfile& Perfil = runtime::HostProfile::native());
