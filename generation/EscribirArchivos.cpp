#include "generation/EscribirArchivos.h"

#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Descripcion.h"
#include "generation/Validacion.h"

void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const TOpcionesControl& Opciones) {
    ValidarDatos(Datos, Opciones.Login);
    ComprobarNombreTabla(Datos.Tabla);
    const TTablaCarga Descrita = DescribirTabla(Consulta, Datos.Alias, Datos.Tabla);
    ComprobarOpcionesControl(Opciones, Descrita);
    EscribirArchivoControl(Datos, Descrita, Opciones);
    EscribirArchivoBatch(Datos, runtime::HostProfile::native(), Opciones);
}
