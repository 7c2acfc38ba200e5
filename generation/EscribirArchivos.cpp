#include "generation/EscribirArchivos.h"

#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Descripcion.h"
#include "generation/Validacion.h"

void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const TOpcionesControl& Opciones) {
    ValidarDatos(Datos);
    ComprobarNombreTabla(Datos.Tabla);
    const TTablaCarga Descrita = DescribirTabla(Consulta, Datos.Alias, Datos.Tabla);
    EscribirArchivoControl(Datos, Descrita, Opciones);
    EscribirArchivoBatch(Datos);
}
