#include "cli/InformeComprobacion.h"

#include "cli/Json.h"
#include "cli/TextoVisible.h"
#include "flatfile/Cantidad.h"

#include <iterator>

namespace {

// Each kind of finding: its name in JSON and what the count of those not written says.
const char* const Clases[][2] = {
    {"sin-segunda-comilla", "registros con unas comillas que no se cierran"},
    {"sin-terminador", "registros con algo tras las comillas de cierre"},
    {"faltan-columnas", "registros cortos"},
    {"campo-largo", "campos más largos de lo que el cargador lee"},
    {"valor-largo", "valores más largos que su columna"},
    {"numero", "números que no se convierten"},
    {"fecha", "fechas que no se convierten"},
    {"marca-de-orden", "marca de orden de bytes"},
    {"cabecera", "cabecera"},
    {"cr-en-dato", "registros cuyo CR se cargaría"},
    {"campos-de-mas", "registros con campos de más"},
    {"larga", "registros demasiado largos para comprobarlos"},
    {"vacio", "archivo vacío"},
    {"mascara-desconocida", ""},
};
static_assert(std::size(Clases) == static_cast<std::size_t>(TClaseHallazgo::clases) + 1);

} // namespace

void TInformeComprobacion::Hallazgo(const THallazgo& Hallazgo) {
    const auto Clase = static_cast<std::size_t>(Hallazgo.Clase);
    if (m_json) {
        TObjetoJson Objeto;
        Objeto.Texto("tabla", m_tabla).Texto("clase", Clases[Clase][0]);
        if (Hallazgo.Registro > 0)
            Objeto.Numero("registro", Hallazgo.Registro).Numero("linea", Hallazgo.Linea);
        Objeto.Logico("rechazado", Rechaza(Hallazgo.Clase));
        if (Hallazgo.Columna)
            Objeto.Texto("columna", Hallazgo.Columna->Nombre);
        if (Hallazgo.Campo > 0)
            Objeto.Numero("campo", Hallazgo.Campo);
        if (Hallazgo.Error)
            Objeto.Texto("error", Hallazgo.Error);
        m_salida << Objeto.Texto("texto", TextoHallazgo(Hallazgo)).Cerrado() << "\n";
        return;
    }
    if (Hallazgo.Clase != TClaseHallazgo::mascaraDesconocida && m_cuenta[Clase]++ >= m_muestras)
        return;
    std::string Donde;
    if (Hallazgo.Registro > 0)
        Donde = ", registro " + Cantidad(Hallazgo.Registro) +
                (Hallazgo.Linea != Hallazgo.Registro ? " (línea " + Cantidad(Hallazgo.Linea) + ")"
                                                     : std::string());
    const char* Efecto = Rechaza(Hallazgo.Clase) ? "se rechazaría, " : "";
    m_salida << Visible(m_tabla + Donde + ": " + Efecto + TextoHallazgo(Hallazgo)) << "\n";
}

void TInformeComprobacion::Final(const TResumenPlano& Resumen, const std::string& Ruta,
                                 const std::string& Elecciones) {
    if (m_json) {
        m_salida << TObjetoJson()
                        .Texto("tabla", m_tabla)
                        .Texto("archivo_plano", Ruta)
                        .Crudo("elecciones", Elecciones)
                        .Numero("registros", Resumen.Registros)
                        .Numero("saltados", Resumen.Saltados)
                        .Numero("se_cargarian", Resumen.Cargarian)
                        .Numero("se_rechazarian", Resumen.Rechazados)
                        .Numero("sin_comprobar", Resumen.SinComprobar)
                        .Logico("todo_carga", Resumen.TodoCarga())
                        .Cerrado()
                 << "\n";
        return;
    }
    for (std::size_t Clase = 0; Clase < m_cuenta.size(); ++Clase) {
        if (m_cuenta[Clase] > m_muestras)
            m_salida << Visible(m_tabla) << ": " << Cantidad(m_cuenta[Clase] - m_muestras)
                     << " más sin mostrar: " << Clases[Clase][1] << "\n";
    }
    std::string Linea = m_tabla + ": " +
                        Plural(Resumen.Registros, "registro leído", "registros leídos") + " de " +
                        Ruta + ": " + Plural(Resumen.Saltados, "saltado", "saltados") + ", " +
                        Cantidad(Resumen.Cargarian) + " se cargarían, " +
                        Cantidad(Resumen.Rechazados) + " se rechazarían";
    if (Resumen.SinComprobar > 0)
        Linea += ", " + Cantidad(Resumen.SinComprobar) + " sin comprobar";
    m_salida << Visible(Linea) << "\n";
}

std::string JsonElecciones(const TFormaRegistros& Forma,
                           const std::vector<TTratamiento>& Columnas) {
    const bool FinPrimero =
        !Forma.FinCrLf && Forma.FinDelCargador == runtime::HostProfile::RecordEnd::firstFound;
    std::string Lista = "[";
    for (const TTratamiento& t : Columnas) {
        TObjetoJson Columna;
        Columna.Texto("nombre", t.Columna.Nombre);
        if (t.Columna.Clase == TClaseColumna::fecha)
            Columna.Texto(t.Timestamp ? "timestamp" : "fecha", t.Mascara);
        if (!t.Numero.ModeloComaDecimal.empty())
            Columna.Texto("coma_decimal", t.Numero.ModeloComaDecimal);
        if (t.LongitudCampo > 0)
            Columna.Numero("longitud_campo", t.LongitudCampo);
        Lista += (Lista.size() > 1 ? "," : "") + Columna.Cerrado();
    }
    TObjetoJson Elecciones;
    Elecciones.Texto("terminador", Forma.Terminador ? std::string(1, *Forma.Terminador) : "")
        .Logico("comillas", Forma.Comillas)
        .Numero("saltar", Forma.Saltar)
        .Texto("fin_de_registro", Forma.FinCrLf ? "crlf"
                                  : FinPrimero  ? "lf-o-crlf"
                                                : "lf")
        .Texto("juego_caracteres", Forma.JuegoCaracteres)
        .Logico("trailing_nullcols", !Columnas.empty() && Columnas.front().PuedeFaltar);
    return Elecciones.Crudo("columnas", Lista + "]").Cerrado();
}
