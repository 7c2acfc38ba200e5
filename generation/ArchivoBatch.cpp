#include "generation/ArchivoBatch.h"

#include "generation/NombresArchivo.h"
#include "generation/ReglasCargador.h"
#include "generation/Validacion.h"
#include "runtime/ShellWord.h"
#include "runtime/TextFile.h"

std::string LineaBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil,
                       const TOpcionesControl& Opciones) {
    return Perfil.quietLineStart + Datos.Ejecutable +
           " errors=" + std::to_string(Opciones.Errores) +
           " userid=" + runtime::shellWord(LoginCargador(Datos, Opciones.Login), Perfil) +
           " control=" + runtime::shellWord(Datos.Tabla + ".ctl", Perfil) +
           " log=" + runtime::shellWord(Datos.Tabla + ".log", Perfil);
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
