#include "generation/Validacion.h"

#include "runtime/Trim.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool EsControl(char c) {
    return static_cast<unsigned char>(c) < 32 || c == '\x7f';
}

// A value of the script's command line: a line break in it would end the command and start
// another, so no control character may reach the script.
bool ValorDeLinea(const std::string& Texto) {
    return !Texto.empty() && std::none_of(Texto.begin(), Texto.end(), EsControl);
}

// A value the control file writes between double quotes: a quote would end it early and a line
// break would split the clause, so the loader could not parse the file.
bool CabeEntreComillas(const std::string& Texto) {
    return Texto.find_first_of("\"\r\n") == std::string::npos;
}

} // namespace

void ValidarDatos(const TDatosGeneracion& Datos) {
    const auto Vacio = [](const std::string& Texto) { return runtime::trim(Texto).empty(); };
    if (Vacio(Datos.ArchivoPlano))
        throw std::runtime_error("Archivo Plano Inválido");
    if (!CabeEntreComillas(Datos.ArchivoPlano))
        throw std::runtime_error(
            "Archivo Plano Inválido: su ruta no puede llevar comillas dobles ni saltos de línea");
    if (Vacio(Datos.FormatoFecha))
        throw std::runtime_error("Formato de fecha no válido");
    if (!CabeEntreComillas(Datos.FormatoFecha))
        throw std::runtime_error(
            "Formato de fecha no válido: no puede llevar comillas dobles ni saltos de línea");
    // Untrimmed, unlike the paths: a listed table name is never empty, so only "none selected"
    // fails here.
    if (Datos.Tabla.empty())
        throw std::runtime_error("Debe seleccionar una tabla");
    if (Vacio(Datos.ArchivoControl))
        throw std::runtime_error("Archivo de Control no válido");
    if (!ValorDeLinea(Datos.Servidor))
        throw std::runtime_error("Servidor no válido");
    if (!ValorDeLinea(Datos.Usuario))
        throw std::runtime_error("Usuario no válido");
    if (!ValorDeLinea(Datos.Password))
        throw std::runtime_error("Password no válido");
}

void ComprobarNombreTabla(const std::string& Tabla, const runtime::HostProfile& Perfil) {
    const bool Valido = Tabla != "." && Tabla != ".." &&
                        Tabla.find_first_of(Perfil.forbiddenInFileNames) == std::string::npos &&
                        std::none_of(Tabla.begin(), Tabla.end(), EsControl);
    if (!Valido)
        throw std::runtime_error("El nombre de la tabla " + Tabla +
                                 " no sirve como nombre de archivo");
}
