#include "generation/EscribirArchivos.h"

#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Descripcion.h"
#include "generation/Validacion.h"

void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const std::function<void(TPasoEscritura)>& AlEmpezar) {
    const auto Paso = [&](TPasoEscritura Siguiente) {
        if (AlEmpezar)
            AlEmpezar(Siguiente);
    };
    Paso(TPasoEscritura::comprobar);
    ValidarDatos(Datos);
    ComprobarNombreTabla(Datos.Tabla);
    Paso(TPasoEscritura::describir);
    const TTablaCarga Descrita = DescribirTabla(Consulta, Datos.Alias, Datos.Tabla);

    // The control file names the table as Oracle must read it; the batch file and the file names
    // keep the listed name.
    TDatosGeneracion DatosControl = Datos;
    DatosControl.Tabla = Descrita.Nombre;
    Paso(TPasoEscritura::escribirControl);
    EscribirArchivoControl(DatosControl, Descrita.Columnas);
    Paso(TPasoEscritura::escribirBatch);
    EscribirArchivoBatch(Datos);
}
