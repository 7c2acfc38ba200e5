#include "cli/InformeDeteccion.h"

#include "cli/TextoVisible.h"
#include "flatfile/Cantidad.h"
#include "flatfile/FormaFecha.h"
#include "flatfile/MascaraFecha.h"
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

std::string Lineas(const std::vector<std::uintmax_t>& Numeros) {
    std::string Texto = Numeros.size() == 1 ? "línea " : "líneas ";
    for (std::size_t i = 0; i < Numeros.size(); ++i)
        Texto += (i == 0 ? "" : i + 1 == Numeros.size() ? " y " : ", ") + Cantidad(Numeros[i]);
    return Texto;
}

// What a date column's line adds: its missing values and the language its months need.
std::string NotasFecha(const TFechaDetectada& Fecha) {
    std::string Notas;
    if (Fecha.Nulos > 0)
        Notas += "; " + Plural(Fecha.Nulos, "valor", "valores") +
                 " como NA, NULL o -, que se toman por ausentes pero el cargador no lee como "
                 "fecha";
    if (Fecha.Idiomas == ingles || Fecha.Idiomas == espanol)
        Notas += std::string("; meses en ") + (Fecha.Idiomas == ingles ? "inglés" : "español") +
                 ": la sesión del cargador ha de tener NLS_DATE_LANGUAGE " +
                 (Fecha.Idiomas == ingles ? "AMERICAN o ENGLISH" : "SPANISH");
    return Notas;
}

} // namespace

std::string TextoDuda(const TDuda& Duda) {
    const std::string Donde = " (" + Lineas(Duda.Lineas) + ")";
    switch (Duda.Clase) {
    case TClaseDuda::diaMes:
        return Duda.Columna +
               ": ningún valor pasa de 12 y nada en el archivo dice si el día va "
               "primero" +
               Donde + ": " + Duda.Conjetura + " o " + Duda.Otra;
    case TClaseDuda::millares:
        return Duda.Columna + ": valores como 1,234 pueden llevar coma de millar o coma decimal" +
               Donde + ", y el archivo escribe fechas con el día primero o comas decimales";
    case TClaseDuda::cabecera:
        break;
    }
    return "la primera línea no se distingue de un registro: lleva palabras donde los demás "
           "números o fechas, pero un valor de dato en " +
           Duda.Columna + Donde;
}

std::string OpcionDeDuda(const TDuda& Duda) {
    switch (Duda.Clase) {
    case TClaseDuda::diaMes:
        return "--formato-fecha-columna " + Duda.Columna + "=MASCARA";
    case TClaseDuda::millares:
        return "--coma-decimal si son decimales";
    case TClaseDuda::cabecera:
        break;
    }
    return "--cabecera o --saltar N";
}

std::vector<std::string> LineasDeDeteccion(const TDeteccion& Deteccion,
                                           const std::vector<TColumnaCarga>& Columnas,
                                           const TOpcionesCarga& Carga,
                                           const TDatosGeneracion& Datos) {
    const TEleccionesDadas& Dadas = Carga.Dadas;
    std::vector<std::string> Lineas;
    Lineas.push_back(
        "terminador: " + std::string(TerminadorDe(IndiceTerminador(Deteccion.Terminador))->Opcion) +
        (Dadas.Terminador ? SiDada(true)
                          : " (" + Cantidad(Deteccion.LineasConCampos) + " de las " +
                                Cantidad(Deteccion.LineasMuestra) + " primeras líneas con los " +
                                Cantidad(Columnas.size()) + " campos de la tabla)"));
    Lineas.push_back(std::string("comillas: ") +
                     (Deteccion.Comillas ? "sí"
                      : SinComillasDetectadas(Deteccion)
                          ? "no se vieron; con ese terminador el archivo de "
                            "control no las admite, pues un campo vacío "
                            "correría los siguientes"
                          : "no se vieron; el archivo de control las admite") +
                     SiDada(Dadas.IncluirOptionally.has_value()));
    const std::vector<TDuda> Pendientes =
        DudasPendientes(Dadas, Carga.Control.ComaDecimal, Deteccion);
    const auto Pendiente = [&](TClaseDuda Clase, const std::string& Columna) {
        return std::find_if(Pendientes.begin(), Pendientes.end(), [&](const TDuda& d) {
            return d.Clase == Clase && (Clase == TClaseDuda::cabecera || d.Columna == Columna);
        });
    };
    if (Deteccion.Previas > 0)
        Lineas.push_back("antes de los registros: " + Plural(Deteccion.Previas, "línea", "líneas") +
                         " de comentario o sueltas, que el cargador salta" +
                         SiDada(Dadas.Saltar.has_value()));
    const auto DudaCabecera = Pendiente(TClaseDuda::cabecera, "");
    Lineas.push_back(std::string("cabecera: ") +
                     (DudaCabecera != Pendientes.end() ? "sin decidir: " + TextoDuda(*DudaCabecera)
                      : Deteccion.CabeceraNombra ? "sí, la primera línea nombra las columnas"
                      : Deteccion.Cabecera ? "sí, la primera línea lleva palabras donde las "
                                             "demás números o fechas"
                                           : "no") +
                     SiDada(Dadas.Saltar.has_value()));
    Lineas.push_back(std::string("fin de registro: ") + (Deteccion.CrLf ? "CR LF" : "LF") +
                     SiDada(Dadas.FinDeRegistroCrLf.has_value()));
    Lineas.push_back("juego de caracteres: " + NombreJuego(Deteccion) +
                     SiDada(Dadas.JuegoCaracteres.has_value()));
    for (const TColumnaCarga& Columna : Columnas) {
        const std::string& Nombre = Columna.NombreDescrito;
        if (const auto Fecha = Deteccion.Fechas.find(Nombre); Fecha != Deteccion.Fechas.end()) {
            const TFechaDetectada& f = Fecha->second;
            const auto Duda = Pendiente(TClaseDuda::diaMes, Nombre);
            if (Duda != Pendientes.end())
                Lineas.push_back("sin decidir: " + TextoDuda(*Duda));
            else
                Lineas.push_back(
                    Nombre + ": " +
                    (f.Mascara.empty() ? f.Motivo + "; se deja la máscara común \"" +
                                             Dadas.FormatoFecha.value_or(Datos.FormatoFecha) + "\""
                                       : f.Mascara) +
                    " " + Valores(f.Valores) +
                    (f.Mascara.empty() || f.Motivo.empty() ? "" : "; " + f.Motivo) + NotasFecha(f) +
                    SiDada(!f.Mascara.empty() &&
                           (Dadas.FormatoFecha || Dadas.FormatosColumna.count(Nombre) ||
                            (f.Timestamp && Dadas.FormatoTimestamp))));
        }
        if (const auto Coma = Deteccion.ComaDecimal.find(Nombre);
            Coma != Deteccion.ComaDecimal.end())
            Lineas.push_back(Nombre + ": coma decimal " + Valores(Coma->second));
        if (const auto Millares = Deteccion.MillaresComa.find(Nombre);
            Millares != Deteccion.MillaresComa.end()) {
            const auto Duda = Pendiente(TClaseDuda::millares, Nombre);
            Lineas.push_back(Duda != Pendientes.end()
                                 ? "sin decidir: " + TextoDuda(*Duda)
                                 : Nombre + ": comas de millar " + Valores(Millares->second) +
                                       ", no coma decimal");
        }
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
    if (!Pendientes.empty())
        Lineas.push_back(std::string("sin decidir: ") + Plural(Pendientes.size(), "duda", "dudas") +
                         (Carga.AceptarConjetura
                              ? "; --aceptar-conjetura toma lo primero que nombra cada una"
                              : "; se decide con la opción que nombra cada una o con "
                                "--aceptar-conjetura, que toma lo primero"));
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
