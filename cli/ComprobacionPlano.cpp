#include "cli/ComprobacionPlano.h"

#include "cli/MascaraFecha.h"
#include "cli/TextoVisible.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

enum TClase { bom, cabecera, larga, crlf, lfSuelto, comillas, campos, longitud, fecha, clases };

// What the count of the findings not written says of them.
const char* const TituloClase[clases] = {
    "marca de orden de bytes",
    "cabecera",
    "líneas demasiado largas",
    "líneas que terminan en CR LF",
    "saltos de línea LF sueltos",
    "comillas que no se cierran",
    "número de campos distinto del de columnas",
    "campos más largos que su columna",
    "fechas que no casan con la máscara",
};

std::string Plural(std::uintmax_t n, const char* Singular, const char* Plural) {
    return std::to_string(n) + " " + (n == 1 ? Singular : Plural);
}

// A column's name as a header row would write it: without the quotes the control file needs.
std::string NombreEnCabecera(const std::string& Nombre) {
    if (Nombre.size() >= 2 && Nombre.front() == '"' && Nombre.back() == '"')
        return Nombre.substr(1, Nombre.size() - 2);
    return Nombre;
}

class TComprobacion {
public:
    TComprobacion(const std::vector<TColumnaCarga>& Columnas, const TLecturaPlano& Lectura,
                  const std::string& Tabla, std::ostream& Salida)
        : m_columnas(Columnas), m_lectura(Lectura), m_tabla(Visible(Tabla)), m_salida(Salida),
          m_mascara(TMascaraFecha::Leer(Lectura.FormatoFecha)), m_partido{
                                                                    !Lectura.Terminador.empty(),
                                                                    Lectura.Terminador.empty()
                                                                        ? '\0'
                                                                        : Lectura.Terminador[0],
                                                                    Lectura.IncluirOptionally} {
        for (const TColumnaCarga& Columna : Columnas)
            m_esFecha.push_back(m_mascara && EsFecha(Columna.Tipo));
        const bool HayFechas = std::any_of(Columnas.begin(), Columnas.end(),
                                           [](const TColumnaCarga& c) { return EsFecha(c.Tipo); });
        if (HayFechas && !m_mascara)
            m_salida << m_tabla << ": la máscara \"" << Visible(Lectura.FormatoFecha)
                     << "\" tiene elementos que comprobar no conoce; las fechas no se comprueban\n";
    }

    // One line without its end; `Fin` is what ended it: '\n', 'r' for CR LF, or 0 at the end of
    // the file.
    void Linea(const char* Texto, std::size_t Longitud, char Fin, bool Truncada) {
        ++m_resumen.Lineas;
        m_hallazgos = false;
        if (m_resumen.Lineas == 1) {
            m_crLfTermina = Fin == 'r';
            if (Longitud >= 3 && std::memcmp(Texto, "\xEF\xBB\xBF", 3) == 0) {
                Hallazgo(bom, "empieza por la marca de orden de bytes de UTF-8 (EF BB BF); el "
                              "cargador la leería como parte del primer campo");
                Texto += 3;
                Longitud -= 3;
            }
        }
        FinDeLinea(Fin);
        if (Truncada) {
            Hallazgo(larga, [&] {
                return "tiene más de " + std::to_string(m_lectura.LongitudMaxima) +
                       " bytes; no se comprueba";
            });
        } else if (!(m_resumen.Lineas == 1 && EsCabecera(Texto, Longitud))) {
            Campos(Texto, Longitud);
        }
        if (m_hallazgos)
            ++m_resumen.ConHallazgos;
    }

    TResumenPlano Final(const std::string& Ruta) {
        if (m_resumen.Lineas == 0) {
            m_salida << m_tabla << ": el archivo plano está vacío\n";
            m_resumen.ConHallazgos = 1;
        }
        for (int Clase = 0; Clase < clases; ++Clase) {
            if (m_cuenta[Clase] > m_lectura.Muestras)
                m_salida << m_tabla << ": "
                         << Plural(m_cuenta[Clase] - m_lectura.Muestras, "hallazgo más",
                                   "hallazgos más")
                         << " sin mostrar: " << TituloClase[Clase] << "\n";
        }
        m_salida << m_tabla << ": " << Plural(m_resumen.Lineas, "línea leída", "líneas leídas")
                 << " de " << Visible(Ruta) << ", " << m_resumen.ConHallazgos << " con hallazgos\n";
        return m_resumen;
    }

private:
    // `Texto` makes the finding's sentence, only for those that are written.
    template <typename TTexto> void Hallazgo(TClase Clase, const TTexto& Texto) {
        m_hallazgos = true;
        if (m_cuenta[Clase]++ < m_lectura.Muestras)
            m_salida << m_tabla << ", línea " << m_resumen.Lineas << ": " << Texto() << "\n";
    }
    void Hallazgo(TClase Clase, const char* Texto) {
        Hallazgo(Clase, [Texto] { return Texto; });
    }

    // The loader's record end, as the documentation of its stream record format gives it.
    void FinDeLinea(char Fin) {
        if (m_lectura.FinDeRegistro == runtime::LoaderRecordEnd::firstFound && m_crLfTermina) {
            if (Fin == '\n')
                Hallazgo(lfSuelto, "termina en un LF sin CR; el cargador, que toma CR LF como fin "
                                   "de registro por la primera línea, la uniría con la siguiente");
        } else if (Fin == 'r') {
            Hallazgo(crlf, "termina en CR LF (un archivo de Windows); el cargador tomaría el CR "
                           "como parte del último campo");
        }
    }

    bool EsCabecera(const char* Texto, std::size_t Longitud) {
        bool Nombres = true;
        bool Abierta = false;
        const std::size_t Numero = PartirCampos(
            Texto, Longitud, m_partido, m_valor, Abierta, [](std::size_t) { return true; },
            [&](const TCampoPlano& Campo) {
                // A name quoted after a blank is no enclosure to the loader, but still a name.
                std::string Valor(
                    SinBlancos({Campo.Valor, static_cast<std::size_t>(Campo.Final - Campo.Valor)}));
                if (m_partido.Comillas)
                    Valor = NombreEnCabecera(Valor);
                Nombres =
                    Nombres && Campo.Numero < m_columnas.size() &&
                    IgualSinMayusculas(Valor, NombreEnCabecera(m_columnas[Campo.Numero].Nombre));
            });
        if (!Nombres || Abierta || Numero != m_columnas.size())
            return false;
        Hallazgo(cabecera, "es una cabecera (los nombres de las columnas); el cargador la "
                           "cargaría como una fila más");
        return true;
    }

    void Campos(const char* Texto, std::size_t Longitud) {
        bool Abierta = false;
        const std::size_t Numero = PartirCampos(
            Texto, Longitud, m_partido, m_valor, Abierta,
            [&](std::size_t n) { return n < m_esFecha.size() && m_esFecha[n]; },
            [&](const TCampoPlano& Leido) {
                Campo(Leido.Numero, Leido.Longitud, Leido.Valor, Leido.Final);
            });
        if (Abierta)
            Hallazgo(comillas, "unas comillas no se cierran");
        if (Numero != m_numeroColumnas)
            Hallazgo(campos, [&] {
                return Plural(Numero, "campo", "campos") + ", la tabla tiene " +
                       Plural(m_columnas.size(), "columna", "columnas");
            });
    }

    void Campo(std::size_t Numero, std::size_t Tamano, const char* Valor, const char* Final) {
        if (Numero >= m_numeroColumnas)
            return;
        const TColumnaCarga& Columna = m_columnas[Numero];
        if (Columna.Longitud > 0 && Tamano > Columna.Longitud)
            Hallazgo(longitud, [&] {
                return "el campo " + std::to_string(Numero + 1) + " (" + Visible(Columna.Nombre) +
                       ") tiene " + std::to_string(Tamano) + " bytes, la columna " +
                       std::to_string(Columna.Longitud);
            });
        const std::size_t Largo = static_cast<std::size_t>(Final - Valor);
        if (m_esFecha[Numero] && !m_mascara->Casa(Valor, Largo)) {
            constexpr std::size_t Muestra = 40;
            Hallazgo(fecha, [&] {
                return "el campo " + std::to_string(Numero + 1) + " (" + Visible(Columna.Nombre) +
                       ") no casa con la máscara \"" + Visible(m_lectura.FormatoFecha) +
                       "\": " + Visible(std::string(Valor, std::min(Largo, Muestra))) +
                       (Largo > Muestra ? "..." : "");
            });
        }
    }

    const std::vector<TColumnaCarga>& m_columnas;
    const std::size_t m_numeroColumnas = m_columnas.size();
    const TLecturaPlano& m_lectura;
    const std::string m_tabla;
    std::ostream& m_salida;
    const std::optional<TMascaraFecha> m_mascara;
    const TPartidoCampos m_partido;
    std::vector<char> m_esFecha; // not vector<bool>: read for every field
    std::string m_valor;
    std::array<std::uintmax_t, clases> m_cuenta{};
    TResumenPlano m_resumen;
    bool m_hallazgos = false;
    bool m_crLfTermina = false;
};

} // namespace

TResumenPlano ComprobarPlano(const TLectorPlano& Leer, const std::vector<TColumnaCarga>& Columnas,
                             const TLecturaPlano& Lectura, const std::string& Tabla,
                             const std::string& Ruta, std::ostream& Salida) {
    TComprobacion Comprobacion(Columnas, Lectura, Tabla, Salida);
    LeerLineas(Leer, Lectura.Lineas.value_or(UINTMAX_MAX), Lectura.LongitudMaxima,
               [&](const char* Texto, std::size_t Longitud, char Fin, bool Truncada) {
                   Comprobacion.Linea(Texto, Longitud, Fin, Truncada);
                   return true;
               });
    return Comprobacion.Final(Ruta);
}
