#include "generation/EscribirArchivos.h"

#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Descripcion.h"
#include "generation/Validacion.h"

void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos) {
    ValidarDatos(Datos);
    ComprobarNombreTabla(Datos.Tabla);
    const TTablaCarga Descrita = DescribirTabla(Consulta, Datos.Alias, Datos.Tabla);

    // The control file names the table as Oracle must read it; the batch file and the file names
    // keep the listed name.
    TDatosGeneracion DatosControl = Datos;
    DatosControl.Tabla = Descrita.Nombre;
    EscribirArchivoControl(DatosControl, Descrita.Columnas);
    EscribirArchivoBatch(Datos);
}
