#pragma once

#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"
#include "runtime/HostProfile.h"

// Raises the first failing input check of a run, with its Spanish message. A login the script
// does not write needs no password (and the password store, no user).
void ValidarDatos(const TDatosGeneracion& Datos, TLoginCargador Login = TLoginCargador::password);

// Refuses options the control file of `Tabla` cannot hold: a value that would end its quotes or
// its line, a character set that is no name, a mask for a column the table does not have or
// that holds no dates.
void ComprobarOpcionesControl(const TOpcionesControl& Opciones, const TTablaCarga& Tabla);

// Refuses a table name that, made into a file name, would leave the chosen directory.
void ComprobarNombreTabla(const std::string& Tabla,
                          const runtime::HostProfile& Perfil = runtime::HostProfile::native());
