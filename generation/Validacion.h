#pragma once

#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"
#include "runtime/HostProfile.h"

#include <string>
#include <string_view>

// Raises the first failing input check of a run, with its Spanish message. A login the script
// does not write needs no password (and the password store, no user).
void ValidarDatos(const TDatosGeneracion& Datos, TLoginCargador Login = TLoginCargador::password);

// Refuses options the control file of `Tabla` cannot hold: a value that would end its quotes or
// its line, a character set that is no name, a mask for a column the table does not have or
// that holds no dates.
void ComprobarOpcionesControl(const TOpcionesControl& Opciones, const TTablaCarga& Tabla);

// The batch file's bytes for `Texto`, refused with `Sujeto` and `Detalle` at the head of the
// message where the command interpreter would not read it back as written. The message is made
// only then: the values of every table are checked.
std::string TextoDelBatch(const std::string& Texto, std::string_view Sujeto,
                          std::string_view Detalle = {});

// Refuses a table name that, made into a file name, would leave the chosen directory.
void ComprobarNombreTabla(const std::string& Tabla,
                          const runtime::HostProfile& Perfil = runtime::HostProfile::native());
