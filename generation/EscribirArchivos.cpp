#include "generation/EscribirArchivos.h"

#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Descripcion.h"
#include "generation/ReglasCargador.h"
#include "generation/Validacion.h"

namespace {

template <typename TAccion> auto EnElPaso(TPasoEscritura Paso, const TAccion& Accion) {
    try {
        return Accion();
    } catch (const std::exception& Causa) {
        throw ErrorDePaso(Paso, Causa);
    }
}

} // namespace

TCargaPreparada PrepararCarga(database::Query& Consulta, const TDatosGeneracion& Datos,
                              TLoginCargador Login) {
    EnElPaso(TPasoEscritura::comprobar, [&] {
        ValidarDatos(Datos, Login);
        ComprobarNombreTabla(Datos.Tabla);
    });
    return {Datos, EnElPaso(TPasoEscritura::describir,
                            [&] { return DescribirTabla(Consulta, Datos.Alias, Datos.Tabla); })};
}

void EscribirCarga(const TCargaPreparada& Carga, const TOpcionesControl& Opciones) {
    // The options are checked against the columns, before anything is written.
    EnElPaso(TPasoEscritura::comprobar, [&] {
        ComprobarOpcionesControl(Opciones, Carga.Tabla);
        ComprobarComaDecimal(Carga.Datos, Opciones);
    });
    EnElPaso(TPasoEscritura::escribirControl,
             [&] { EscribirArchivoControl(Carga.Datos, Carga.Tabla, Opciones); });
    EnElPaso(TPasoEscritura::escribirBatch,
             [&] { EscribirArchivoBatch(Carga.Datos, runtime::HostProfile::native(), Opciones); });
}

void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const TOpcionesControl& Opciones) {
    EscribirCarga(PrepararCarga(Consulta, Datos, Opciones.Login), Opciones);
}
