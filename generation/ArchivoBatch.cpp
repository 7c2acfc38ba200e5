#include "generation/ArchivoBatch.h"

#include "generation/NombresArchivo.h"
#include "generation/ReglasCargador.h"
#include "generation/Validacion.h"
#include "runtime/ShellWord.h"
#include "runtime/TextFile.h"

std::string LineaBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil,
                       const TOpcionesControl& Opciones) {
    std::string Linea;
    // The login, the two file names and the rest rarely take more.
    Linea.reserve(128 + Datos.Usuario.size() + Datos.Password.size() + 2 * Datos.Tabla.size());
    Linea.append(Perfil.quietLineStart)
        .append(Datos.Ejecutable)
        .append(" errors=")
        .append(std::to_string(Opciones.Errores))
        .append(" userid=")
        .append(runtime::shellWord(LoginCargador(Datos, Opciones.Login), Perfil))
        .append(" control=")
        .append(runtime::shellWord(Datos.Tabla + ".ctl", Perfil))
        .append(" log=")
        .append(runtime::shellWord(Datos.Tabla + ".log", Perfil));
    return Linea;
}

void EscribirArchivoBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil,
                          const TOpcionesControl& Opciones) {
    const std::string Linea =
        TextoDelBatch(LineaBatch(Datos, Perfil, Opciones), "La línea del batch");
    // The script holds the password: private to its owner on every host.
    const bool SoloElDueno = true;
    runtime::TextFile Archivo(NombreArchivoBatch(Datos, Perfil), Perfil, SoloElDueno);
    Archivo.writeLine(Linea);
    Archivo.close();
}
