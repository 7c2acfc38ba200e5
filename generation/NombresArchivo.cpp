#include "generation/NombresArchivo.h"

#include <string_view>

namespace {

std::string NombreEnDirectorio(const std::string& Directorio, const std::string& Tabla,
                               std::string_view Extension, const runtime::HostProfile& Perfil) {
    std::string Ruta;
    Ruta.reserve(Directorio.size() + 1 + Tabla.size() + Extension.size());
    return Ruta.append(Directorio).append(1, Perfil.separator).append(Tabla).append(Extension);
}

} // namespace

std::string NombreArchivoControl(const std::string& Directorio, const std::string& Tabla,
                                 const runtime::HostProfile& Perfil) {
    return NombreEnDirectorio(Directorio, Tabla, ".ctl", Perfil);
}

std::string NombreArchivoBatch(const TDatosGeneracion& Datos, const runtime::HostProfile& Perfil) {
    return NombreEnDirectorio(Datos.DirectorioBatch, Datos.Tabla, Perfil.batchExtension, Perfil);
}
