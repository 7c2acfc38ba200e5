#include "generation/ArchivoBatch.h"

#include "runtime/TextFile.h"

#include <cstring>

namespace {

// A value of the command line as a word for the host's shell: it reaches the loader as typed and
// never starts another command. Plain values stay exactly as they are.
std::string PalabraShell(const std::string& Valor, const runtime::HostProfile& Perfil) {
    std::string Resultado;
    if (Perfil.colonEndsDirectory) {
        for (char c : Valor) {
            if (c == '%')
                Resultado += '%';
            else if (std::strchr("^&|<>", c) && c != '\0')
                Resultado += '^';
            Resultado += c;
        }
        return Resultado;
    }
    const bool Seguro =
        Valor.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                "0123456789_@%+=:,./-") == std::string::npos;
    if (Seguro)
        return Valor;
    Resultado = "'";
    for (char c : Valor)
        Resultado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return Resultado + "'";
}

} // namespace

std::string NombreArchivoBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil) {
    return Datos.DirectorioBatch + Perfil.separator + Datos.Tabla + Perfil.batchExtension;
}

std::string LineaBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil) {
    const std::string Login = Datos.Usuario + "/" + Datos.Password + "@" + Datos.Servidor;
    return Datos.Ejecutable + " errors=32000 userid=" + PalabraShell(Login, Perfil) +
           " control=" + PalabraShell(Datos.Tabla + ".ctl", Perfil) +
           " log=" + PalabraShell(Datos.Tabla + ".log", Perfil);
}

void EscribirArchivoBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil) {
    runtime::TextFile Archivo(NombreArchivoBatch(Datos, Perfil), Perfil, Perfil.ownerOnlyBatch);
    Archivo.writeLine(LineaBatch(Datos, Perfil));
    Archivo.close();
}
