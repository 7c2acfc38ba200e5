#include "generation/Validacion.h"

#include "generation/ReglasCargador.h"
#include "runtime/BatchText.h"
#include "runtime/Trim.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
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
    TextoDelBatch(Texto, Campo, " no válido:");
}

// A value the control file writes between double quotes: a quote would end it early and a line
// break would split the clause, so the loader could not parse the file.
bool CabeEntreComillas(const std::string& Texto) {
    return Texto.find_first_of("\"\r\n") == std::string::npos;
}

// A mask the control file writes between double quotes: Oracle's quoted text, a pair of quotes
// around it, is written with the loader's escape before each quote; a backslash beside one
// would escape the escape.
bool MascaraEntreComillas(const std::string& Texto) {
    const auto Comillas = std::count(Texto.begin(), Texto.end(), '"');
    return Texto.find_first_of("\r\n") == std::string::npos && Comillas % 2 == 0 &&
           (Comillas == 0 || Texto.find('\\') == std::string::npos);
}

} // namespace

std::string TextoDelBatch(const std::string& Texto, std::string_view Sujeto,
                          std::string_view Detalle) {
    std::optional<std::string> Bytes = runtime::batchText(Texto);
    if (!Bytes)
        throw std::runtime_error(std::string(Sujeto).append(Detalle).append(
            " tiene caracteres que la página de códigos de la consola no tiene"));
    return std::move(*Bytes);
}

void ValidarDatos(const TDatosGeneracion& Datos, TLoginCargador Login) {
    const auto Vacio = [](const std::string& Texto) { return runtime::isBlank(Texto); };
    if (Vacio(Datos.ArchivoPlano))
        throw std::runtime_error("Archivo Plano Inválido");
    if (!CabeEntreComillas(Datos.ArchivoPlano))
        throw std::runtime_error(
            "Archivo Plano Inválido: su ruta no puede llevar comillas dobles ni saltos de línea");
    if (AcabaEnEscape(Datos.ArchivoPlano))
        throw std::runtime_error(
            "Archivo Plano Inválido: su ruta no puede acabar en una barra invertida");
    if (Vacio(Datos.FormatoFecha))
        throw std::runtime_error("Formato de fecha no válido");
    if (!CabeEntreComillas(Datos.FormatoFecha))
        throw std::runtime_error(
            "Formato de fecha no válido: no puede llevar comillas dobles ni saltos de línea");
    if (AcabaEnEscape(Datos.FormatoFecha))
        throw std::runtime_error(
            "Formato de fecha no válido: no puede acabar en una barra invertida");
    // Untrimmed, unlike the paths: a listed table name is never empty, so only "none selected"
    // fails here.
    if (Datos.Tabla.empty())
        throw std::runtime_error("Debe seleccionar una tabla");
    if (Vacio(Datos.ArchivoControl))
        throw std::runtime_error("Archivo de Control no válido");
    ComprobarValorDeLinea(Datos.Servidor, "Servidor");
    if (Login != TLoginCargador::cartera)
        ComprobarValorDeLinea(Datos.Usuario, "Usuario");
    if (Login == TLoginCargador::password) {
        ComprobarValorDeLinea(Datos.Password, "Password");
        ComprobarPasswordCargador(Datos.Password);
    }
    TextoDelBatch(Datos.Tabla, "El nombre de la tabla ", Datos.Tabla);
}

void ComprobarOpcionesControl(const TOpcionesControl& Opciones, const TTablaCarga& Tabla) {
    const auto Entrecomillable = [](const std::string& Texto, const std::string& Que) {
        if (!CabeEntreComillas(Texto))
            throw std::runtime_error(Que + " no puede llevar comillas dobles ni saltos de línea");
        if (AcabaEnEscape(Texto))
            throw std::runtime_error(Que + " no puede acabar en una barra invertida");
    };
    Entrecomillable(Opciones.ArchivoMalo, "La ruta del archivo malo");
    Entrecomillable(Opciones.ArchivoDescartes, "La ruta del archivo de descartes");
    const auto Mascara = [](const std::string& Texto, const std::string& Que) {
        if (!MascaraEntreComillas(Texto))
            throw std::runtime_error(Que + " no puede llevar saltos de línea ni comillas dobles "
                                           "sueltas o junto a una barra inversa");
        if (AcabaEnEscape(Texto))
            throw std::runtime_error(Que + " no puede acabar en una barra invertida");
    };
    Mascara(Opciones.FormatoTimestamp, "El formato de timestamp");
    const std::string& Juego = Opciones.JuegoCaracteres;
    if (!Juego.empty() && !EsJuegoDeCaracteres(Juego))
        throw std::runtime_error("Juego de caracteres no válido: " + Juego);
    if (Opciones.LongitudLob > LongitudLobMaxima)
        throw std::runtime_error("La longitud de los LOB pasa de la que el cargador admite, " +
                                 std::to_string(LongitudLobMaxima) + " bytes");
    ComprobarColumnasCargables(Tabla);
    for (const auto& [Nombre, Texto] : Opciones.FormatosColumna) {
        const auto Columna =
            std::find_if(Tabla.Columnas.begin(), Tabla.Columnas.end(),
                         [&](const TColumnaCarga& c) { return c.NombreDescrito == Nombre; });
        if (Columna == Tabla.Columnas.end())
            throw std::runtime_error("La tabla no tiene la columna " + Nombre);
        if (!EsFecha(Columna->Tipo))
            throw std::runtime_error("La columna " + Nombre + " no es de fecha");
        if (runtime::trim(Texto).empty())
            throw std::runtime_error("Formato de fecha no válido para la columna " + Nombre);
        Mascara(Texto, "El formato de fecha de la columna " + Nombre);
    }
}

void ComprobarNombreTabla(const std::string& Tabla, const runtime::HostProfile& Perfil) {
    const bool Valido = Tabla != "." && Tabla != ".." &&
                        Tabla.find_first_of(Perfil.forbiddenInFileNames) == std::string::npos &&
                        std::none_of(Tabla.begin(), Tabla.end(), EsControl);
    if (!Valido)
        throw std::runtime_error("El nombre de la tabla " + Tabla +
                                 " no sirve como nombre de archivo");
}
