#include "generation/EscribirArchivos.h"

#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Descripcion.h"
#include "generation/Validacion.h"

void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const TOpcionesControl& Opciones,
                      const std::function<void(TPasoEscritura)>& AlEmpezar) {
    const auto Paso = [&](TPasoEscritura Siguiente) {
        if (AlEmpezar)
            AlEmpezar(Siguiente);
    };
    Paso(TPasoEscritura::comprobar);
    ValidarDatos(Datos, Opciones.Login);
    ComprobarNombreTabla(Datos.Tabla);
    Paso(TPasoEscritura::describir);
    const TTablaCarga Descrita = DescribirTabla(Consulta, Datos.Alias, Datos.Tabla);
    // The options are checked against the columns, before anything is written.
    Paso(TPasoEscritura::comprobar);
    ComprobarOpcionesControl(Opciones, Descrita);
    Paso(TPasoEscritura::escribirControl);
    EscribirArchivoControl(Datos, Descrita, Opciones);
    Paso(TPasoEscritura::escribirBatch);
    EscribirArchivoBatch(Datos, runtime::HostProfile::native(), Opciones);
}
