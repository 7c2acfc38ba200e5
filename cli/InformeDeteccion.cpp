#include "cli/InformeDeteccion.h"

#include "cli/TextoVisible.h"
#include "flatfile/Cantidad.h"
#include "generation/ArchivoControl.h"
#include "generation/DecisionCarga.h"

#include <algorithm>
#include <iterator>

namespace {

// The index of the terminator choice that writes `Caracter`.
int IndiceTerminador(char Caracter) {
    int i = 0;
    while (i + 1 < static_cast<int>(std::size(Terminadores)) &&
           Terminadores[i].Caracter[0] != Caracter)
        ++i;
    return i;
}

std::string Valores(std::size_t N) {
    return "(" + Cantidad(N) + (N == 1 ? " valor)" : " valores)");
}

bool Dada(const std::set<std::string>& Dadas, std::initializer_list<const char*> Nombres) {
    return std::any_of(Nombres.begin(), Nombres.end(),
                       [&](const char* Nombre) { return Dadas.count(Nombre) > 0; });
}

// What a line adds when the command line gave that choice.
std::string SiDada(bool Dada) {
    return Dada ? " (se usa lo dado)" : "";
}

std::string NombreJuego(const TDeteccion& Deteccion) {
    if (Deteccion.JuegoCaracteres.empty())
        return "ninguno que elegir (solo ASCII)";
    if (Deteccion.JuegoCaracteres == "AL32UTF8")
        return Deteccion.MarcaBom ? "AL32UTF8 (UTF-8 con marca de orden de bytes)"
                                  : "AL32UTF8 (UTF-8)";
    return Deteccion.JuegoCaracteres + " (un byte por carácter" +
           (Deteccion.JuegoCaracteres == "WE8MSWIN1252" ? ", de Windows)" : ")");
}

} // namespace

std::vector<std::string> LineasDeDeteccion(const TDeteccion& Deteccion,
                                           const std::vector<TColumnaCarga>& Columnas,
                                           const TOpcionesCarga& Carga,
                                           const TDatosGeneracion& Datos) {
    const std::set<std::string>& Dadas = Carga.Dadas;
    std::vector<std::string> Lineas;
    Lineas.push_back(
        "terminador: " + std::string(Terminadores[IndiceTerminador(Deteccion.Terminador)].Opcion) +
        (Dada(Dadas, {"--terminador"})
             ? SiDada(true)
             : " (" + Cantidad(Deteccion.LineasConCampos) + " de las " +
                   Cantidad(Deteccion.LineasMuestra) + " primeras líneas con los " +
                   Cantidad(Columnas.size()) + " campos de la tabla)"));
    Lineas.push_back(
        std::string("comillas: ") +
        (Deteccion.Comillas ? "sí" : "no se vieron; el archivo de control las admite") +
        SiDada(Dada(Dadas, {"--sin-comillas"})));
    Lineas.push_back(std::string("cabecera: ") +
                     (Deteccion.Cabecera ? "sí, la primera línea nombra las columnas" : "no") +
                     SiDada(Dada(Dadas, {"--cabecera", "--saltar"})));
    Lineas.push_back(std::string("fin de registro: ") + (Deteccion.CrLf ? "CR LF" : "LF") +
                     SiDada(Dada(Dadas, {"--fin-de-registro"})));
    Lineas.push_back("juego de caracteres: " + NombreJuego(Deteccion) +
                     SiDada(Dada(Dadas, {"--juego-caracteres"})));
    const bool MascaraDada = Dada(Dadas, {"--formato-fecha"});
    for (const TColumnaCarga& Columna : Columnas) {
        const std::string& Nombre = Columna.NombreDescrito;
        if (const auto Fecha = Deteccion.Fechas.find(Nombre); Fecha != Deteccion.Fechas.end()) {
            const TFechaDetectada& f = Fecha->second;
            Lineas.push_back(Nombre + ": " +
                             (f.Mascara.empty() ? f.Motivo + "; se deja la máscara común \"" +
                                                      Datos.FormatoFecha + "\""
                                                : f.Mascara) +
                             " " + Valores(f.Valores) +
                             SiDada(!f.Mascara.empty() &&
                                    (MascaraDada || Carga.Control.FormatosColumna.count(Nombre))));
        }
        if (const auto Coma = Deteccion.ComaDecimal.find(Nombre);
            Coma != Deteccion.ComaDecimal.end())
            Lineas.push_back(Nombre + ": coma decimal " + Valores(Coma->second));
        if (Deteccion.NumerosMezclados.count(Nombre))
            Lineas.push_back(Nombre + ": comas y puntos decimales mezclados; no se elige");
        if (const auto Larga = Deteccion.Longitudes.find(Nombre);
            Larga != Deteccion.Longitudes.end()) {
            std::string Linea = Nombre + ": " + Cantidad(Larga->second) + " bytes como mucho";
            if (Columna.Longitud > 0)
                Linea += Larga->second > Columna.Longitud
                             ? ", no caben en los " + Cantidad(Columna.Longitud) + " de la columna"
                             : ", la columna admite " + Cantidad(Columna.Longitud);
            Lineas.push_back(Linea);
        }
    }
    Lineas.push_back("registros cortos: " +
                     (Deteccion.RegistrosCortos == 0
                          ? std::string("ninguno")
                          : Cantidad(Deteccion.RegistrosCortos) +
                                (Deteccion.RegistrosCortos == 1 ? " línea" : " líneas") +
                                " con menos campos que columnas; TRAILING NULLCOLS"));
    if (Deteccion.Cortada)
        Lineas.push_back("lectura: una línea de más de " + Cantidad(LongitudMaximaLinea) +
                         " bytes la cortó");
    return Lineas;
}

void AplicarDeteccion(const TDeteccion& Deteccion, const TOpcionesCarga& Carga,
                      TDatosGeneracion& Datos, TOpcionesControl& Opciones) {
    const std::set<std::string>& Dadas = Carga.Dadas;
    if (!Dada(Dadas, {"--terminador"}))
        Datos.Terminador = IndiceTerminador(Deteccion.Terminador);
    if (Deteccion.Cabecera && !Dada(Dadas, {"--cabecera", "--saltar"}))
        Opciones.Saltar = 1;
    if (Deteccion.CrLf && !Dada(Dadas, {"--fin-de-registro"}))
        Opciones.FinDeRegistroCrLf = true;
    if (!Dada(Dadas, {"--juego-caracteres"}))
        Opciones.JuegoCaracteres = Deteccion.JuegoCaracteres;
    if (!Dada(Dadas, {"--formato-fecha"})) {
        for (const auto& [Nombre, Fecha] : Deteccion.Fechas) {
            if (Fecha.Mascara.empty())
                continue;
            Opciones.FormatosColumna.emplace(Nombre, Fecha.Mascara);
            // Fractions of a second are read only by a TIMESTAMP clause.
            if (Fecha.Fraccion && Opciones.FormatoTimestamp.empty())
                Opciones.FormatoTimestamp = Fecha.Mascara;
        }
    }
    for (const auto& Coma : Deteccion.ComaDecimal)
        Opciones.ColumnasComaDecimal.insert(Coma.first);
    if (Deteccion.RegistrosCortos > 0)
        Opciones.TrailingNullcols = true;
}

TDeteccion InformarDeteccion(const TLectorPlano& Leer, const std::string& Tabla,
                             const std::string& Ruta, const std::vector<TColumnaCarga>& Columnas,
                             const TOpcionesCarga& Carga, const TDatosGeneracion& Datos,
                             std::ostream& Salida) {
    TLecturaDeteccion Lectura;
    Lectura.Lineas = Carga.LineasDeteccion;
    if (Carga.Dadas.count("--terminador"))
        Lectura.Terminador = CaracterTerminador(Datos.Terminador)[0];
    if (Carga.Dadas.count("--cabecera") || Carga.Dadas.count("--saltar"))
        Lectura.Saltar = Carga.Control.Saltar;
    const TDeteccion Deteccion = DetectarPlano(Leer, ColumnasPlano(Columnas), Lectura);
    Salida << Visible(Tabla) << ": " << Cantidad(Deteccion.Lineas)
           << (Deteccion.Lineas == 1 ? " línea leída de " : " líneas leídas de ") << Visible(Ruta)
           << "\n";
    for (const std::string& Linea : LineasDeDeteccion(Deteccion, Columnas, Carga, Datos))
        Salida << Visible(Linea) << "\n";
    return Deteccion;
}
