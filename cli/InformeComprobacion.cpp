#include "cli/InformeComprobacion.h"

#include "cli/TextoVisible.h"
#include "flatfile/Cantidad.h"

#include <iterator>

namespace {

// What the count of the findings not written says of them.
const char* const TituloClase[] = {
    "marca de orden de bytes",
    "cabecera",
    "líneas demasiado largas",
    "líneas que terminan en CR LF",
    "saltos de línea LF sueltos",
    "comillas que no se cierran",
    "número de campos distinto del de columnas",
    "campos más largos que su columna",
    "fechas que no casan con la máscara",
    "archivo vacío",
};
static_assert(std::size(TituloClase) == static_cast<std::size_t>(TClaseHallazgo::clases));

} // namespace

void TInformeComprobacion::Hallazgo(const THallazgo& Hallazgo) {
    if (Hallazgo.Clase != TClaseHallazgo::mascaraDesconocida &&
        m_cuenta[static_cast<std::size_t>(Hallazgo.Clase)]++ >= m_muestras)
        return;
    const std::string Donde =
        Hallazgo.Linea > 0 ? ", línea " + Cantidad(Hallazgo.Linea) : std::string();
    m_salida << Visible(m_tabla + Donde + ": " + TextoHallazgo(Hallazgo)) << "\n";
}

void TInformeComprobacion::Final(const TResumenPlano& Resumen, const std::string& Ruta) {
    for (std::size_t Clase = 0; Clase < m_cuenta.size(); ++Clase) {
        if (m_cuenta[Clase] > m_muestras)
            m_salida << Visible(m_tabla) << ": "
                     << Plural(m_cuenta[Clase] - m_muestras, "hallazgo más", "hallazgos más")
                     << " sin mostrar: " << TituloClase[Clase] << "\n";
    }
    m_salida << Visible(m_tabla + ": " + Plural(Resumen.Lineas, "línea leída", "líneas leídas") +
                        " de " + Ruta + ", " + Cantidad(Resumen.ConHallazgos) + " con hallazgos")
             << "\n";
}
