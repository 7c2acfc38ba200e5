#include "cli/InformeDeteccion.h"

#include "cli/TextoVisible.h"
#include "flatfile/Cantidad.h"
#include "generation/ArchivoControl.h"
#include "generation/DecisionCarga.h"

#include <algorithm>
#include <iterator>

namespace {

std::string Valores(std::size_t N) {
    return "(" + Cantidad(N) + (N == 1 ? " valor)" : " valores)");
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
    const TEleccionesDadas& Dadas = Carga.Dadas;
    std::vector<std::string> Lineas;
    Lineas.push_back(
        "terminador: " + std::string(Terminadores[IndiceTerminador(Deteccion.Terminador)].Opcion) +
        (Dadas.Terminador ? SiDada(true)
                          : " (" + Cantidad(Deteccion.LineasConCampos) + " de las " +
                                Cantidad(Deteccion.LineasMuestra) + " primeras líneas con los " +
                                Cantidad(Columnas.size()) + " campos de la tabla)"));
    Lineas.push_back(
        std::string("comillas: ") +
        (Deteccion.Comillas ? "sí" : "no se vieron; el archivo de control las admite") +
        SiDada(Dadas.IncluirOptionally.has_value()));
    Lineas.push_back(std::string("cabecera: ") +
                     (Deteccion.Cabecera ? "sí, la primera línea nombra las columnas" : "no") +
                     SiDada(Dadas.Saltar.has_value()));
    Lineas.push_back(std::string("fin de registro: ") + (Deteccion.CrLf ? "CR LF" : "LF") +
                     SiDada(Dadas.FinDeRegistroCrLf.has_value()));
    Lineas.push_back("juego de caracteres: " + NombreJuego(Deteccion) +
                     SiDada(Dadas.JuegoCaracteres.has_value()));
    for (const TColumnaCarga& Columna : Columnas) {
        const std::string& Nombre = Columna.NombreDescrito;
        if (const auto Fecha = Deteccion.Fechas.find(Nombre); Fecha != Deteccion.Fechas.end()) {
            const TFechaDetectada& f = Fecha->second;
            Lineas.push_back(Nombre + ": " +
                             (f.Mascara.empty()
                                  ? f.Motivo + "; se deja la máscara común \"" +
                                        Dadas.FormatoFecha.value_or(Datos.FormatoFecha) + "\""
                                  : f.Mascara) +
                             " " + Valores(f.Valores) +
                             SiDada(!f.Mascara.empty() &&
                                    (Dadas.FormatoFecha || Dadas.FormatosColumna.count(Nombre))));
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

TDeteccion InformarDeteccion(const TLectorPlano& Leer, const std::string& Tabla,
                             const std::string& Ruta, const std::vector<TColumnaCarga>& Columnas,
                             const TOpcionesCarga& Carga, const TDatosGeneracion& Datos,
                             std::ostream& Salida) {
    TLecturaDeteccion Lectura;
    Lectura.Lineas = Carga.LineasDeteccion;
    if (Carga.Dadas.Terminador)
        Lectura.Terminador = CaracterTerminador(*Carga.Dadas.Terminador)[0];
    Lectura.Saltar = Carga.Dadas.Saltar;
    const TDeteccion Deteccion = DetectarPlano(Leer, ColumnasPlano(Columnas), Lectura);
    Salida << Visible(Tabla) << ": " << Cantidad(Deteccion.Lineas)
           << (Deteccion.Lineas == 1 ? " línea leída de " : " líneas leídas de ") << Visible(Ruta)
           << "\n";
    for (const std::string& Linea : LineasDeDeteccion(Deteccion, Columnas, Carga, Datos))
        Salida << Visible(Linea) << "\n";
    return Deteccion;
}
