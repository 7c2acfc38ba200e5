#pragma once

#include "generation/DatosGeneracion.h"
#include "runtime/HostProfile.h"

#include <string>
#include <vector>

// The character of a terminator choice; nothing for an index outside the choices.
std::string CaracterTerminador(int Terminador);

// Writes the SQL*Loader control file at Datos.ArchivoControl, making its directory first.
// Datos.Tabla and the columns' names are written as given: the caller quotes them where Oracle
// needs it.
void EscribirArchivoControl(const TDatosGeneracion& Datos,
                            const std::vector<TColumnaCarga>& Columnas,
                            const runtime::HostProfile& Perfil = runtime::HostProfile::native());
