#include "generation/Validacion.h"

#include "runtime/BatchText.h"
#include "runtime/Trim.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

bool EsControl(char c) {
    return static_cast<unsigned char>(c) < 32 || c == '\x7f';
}

// A value of the script's command line: a line break in it would end the command and start
// another, so no control character may reach the script; and the command interpreter must read
// back every character of it.
void ComprobarValorDeLinea(const std::string& Texto, const std::string& Campo) {
    if (Texto.empty() || std::any_of(Texto.begin(), Texto.end(), EsControl))
        throw std::runtime_error(Campo + " no válido");
    TextoDelBatch(Texto, Campo + " no válido:");
}

} // namespace

std::string TextoDelBatch(const std::string& Texto, const std::string& Sujeto) {
    std::optional<std::string> Bytes = runtime::batchText(Texto);
    if (!Bytes)
        throw std::runtime_error(
            Sujeto + " tiene caracteres que la página de códigos de la consola no tiene");
    return std::move(*Bytes);
}

void ValidarDatos(const TDatosGeneracion& Datos) {
    const auto Vacio = [](const std::string& Texto) { return runtime::trim(Texto).empty(); };
    if (Vacio(Datos.ArchivoPlano))
        throw std::runtime_error("Archivo Plano Inválido");
    if (Vacio(Datos.FormatoFecha))
        throw std::runtime_error("Formato de fecha no válido");
    // Untrimmed, unlike the paths: a listed table name is never empty, so only "none selected"
    // fails here.
    if (Datos.Tabla.empty())
        throw std::runtime_error("Debe seleccionar una tabla");
    if (Vacio(Datos.ArchivoControl))
        throw std::runtime_error("Archivo de Control no válido");
    ComprobarValorDeLinea(Datos.Servidor, "Servidor");
    ComprobarValorDeLinea(Datos.Usuario, "Usuario");
    ComprobarValorDeLinea(Datos.Password, "Password");
    TextoDelBatch(Datos.Tabla, "El nombre de la tabla " + Datos.Tabla);
}

void ComprobarNombreTabla(const std::string& Tabla, const runtime::HostProfile& Perfil) {
    const bool Valido = Tabla != "." && Tabla != ".." &&
                        Tabla.find_first_of(Perfil.forbiddenInFileNames) == std::string::npos &&
                        std::none_of(Tabla.begin(), Tabla.end(), EsControl);
    if (!Valido)
        throw std::runtime_error("El nombre de la tabla " + Tabla +
                                 " no sirve como nombre de archivo");
}
