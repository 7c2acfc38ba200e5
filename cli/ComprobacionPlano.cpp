#include "cli/ComprobacionPlano.h"

#include "cli/MascaraFecha.h"
#include "cli/TextoVisible.h"

#include <algorithm>
#include <array>
#include <cctype>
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

bool EsFecha(database::FieldType Tipo) {
    return Tipo == database::FieldType::ftDate || Tipo == database::FieldType::ftDateTime;
}

// A column's name as a header row would write it: without the quotes the control file needs.
std::string NombreEnCabecera(const std::string& Nombre) {
    if (Nombre.size() >= 2 && Nombre.front() == '"' && Nombre.back() == '"')
        return Nombre.substr(1, Nombre.size() - 2);
    return Nombre;
}

bool IgualSinMayusculas(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string SinBlancos(const std::string& Texto) {
    const std::size_t Desde = Texto.find_first_not_of(" \t");
    if (Desde == std::string::npos)
        return {};
    return Texto.substr(Desde, Texto.find_last_not_of(" \t") + 1 - Desde);
}

class TComprobacion {
public:
    TComprobacion(const std::vector<TColumnaCarga>& Columnas, const TLecturaPlano& Lectura,
                  const std::string& Tabla, std::ostream& Salida)
        : m_columnas(Columnas), m_lectura(Lectura), m_tabla(Visible(Tabla)), m_salida(Salida),
          m_mascara(TMascaraFecha::Leer(Lectura.FormatoFecha)),
          m_terminador(Lectura.Terminador.empty() ? '\0' : Lectura.Terminador[0]) {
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
        std::vector<std::string> Valores(1);
        for (std::size_t i = 0; i < Longitud; ++i) {
            if (Texto[i] == m_terminador && !m_lectura.Terminador.empty())
                Valores.emplace_back();
            else if (Texto[i] != '"' || !m_lectura.IncluirOptionally)
                Valores.back() += Texto[i];
        }
        if (Valores.size() != m_columnas.size())
            return false;
        for (std::size_t i = 0; i < Valores.size(); ++i) {
            if (!IgualSinMayusculas(SinBlancos(Valores[i]), NombreEnCabecera(m_columnas[i].Nombre)))
                return false;
        }
        Hallazgo(cabecera, "es una cabecera (los nombres de las columnas); el cargador la "
                           "cargaría como una fila más");
        return true;
    }

    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
                  "the word search takes the lowest byte for the first");
    // Eight bytes at a time: fields are short, and a call to memchr costs more than it saves
    // on them. In a word XORed with the byte repeated, (x - 0x01..) & ~x & 0x80.. flags the zero
    // bytes, the lowest flag always a true one (a borrow only runs upwards from it).
    static const char* Buscar(const char* Desde, const char* Hasta, char c) {
        constexpr std::uint64_t Unos = 0x0101010101010101u;
        const std::uint64_t Patron = Unos * static_cast<unsigned char>(c);
        for (; Hasta - Desde >= 8; Desde += 8) {
            std::uint64_t Palabra;
            std::memcpy(&Palabra, Desde, 8);
            const std::uint64_t x = Palabra ^ Patron;
            const std::uint64_t Ceros = (x - Unos) & ~x & (Unos << 7);
            if (Ceros)
                return Desde + (__builtin_ctzll(Ceros) >> 3);
        }
        while (Desde < Hasta && *Desde != c)
            ++Desde;
        return Desde;
    }
    const char* BuscarTerminador(const char* Desde, const char* Hasta) const {
        return m_lectura.Terminador.empty() ? Hasta : Buscar(Desde, Hasta, m_terminador);
    }

    void Campos(const char* Texto, std::size_t Longitud) {
        const char* const Fin = Texto + Longitud;
        const char* p = Texto;
        std::size_t Numero = 0;
        bool Abierta = false;
        for (;;) {
            std::size_t Tamano = 0;
            const char* Inicio = p;
            const char* Final;
            if (p < Fin && *p == '"' && m_lectura.IncluirOptionally) {
                // An enclosed value: its doubled quotes count once; what follows its closing
                // quote, up to the terminator, belongs to it as the loader reads it.
                m_valor.clear();
                const bool Guardar = Numero < m_esFecha.size() && m_esFecha[Numero];
                const auto Anadir = [&](const char* Desde, const char* Hasta) {
                    Tamano += static_cast<std::size_t>(Hasta - Desde);
                    if (Guardar)
                        m_valor.append(Desde, Hasta);
                };
                Abierta = true;
                for (++p;;) {
                    const char* q = Buscar(p, Fin, '"');
                    Anadir(p, q);
                    p = q;
                    if (q == Fin)
                        break;
                    if (q + 1 < Fin && q[1] == '"') {
                        Anadir(q, q + 1);
                        p = q + 2;
                        continue;
                    }
                    Abierta = false;
                    const char* t = BuscarTerminador(q + 1, Fin);
                    Anadir(q + 1, t);
                    p = t;
                    break;
                }
                Final = p;
                if (Guardar) {
                    Inicio = m_valor.data();
                    Final = Inicio + m_valor.size();
                }
            } else {
                p = BuscarTerminador(p, Fin);
                Tamano = static_cast<std::size_t>(p - Inicio);
                Final = p;
            }
            Campo(Numero, Tamano, Inicio, Final);
            ++Numero;
            if (p >= Fin)
                break;
            ++p; // the terminator
        }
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
    const char m_terminador;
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
    std::vector<char> Bloque(1 << 16);
    // A line that runs over the end of a block, gathered up to the longest one kept.
    std::string Partida;
    bool Truncada = false;
    std::uintmax_t Lineas = 0;
    const auto Entregar = [&](const char* Texto, std::size_t Longitud, char Fin) {
        if (Fin == '\n' && Longitud > 0 && Texto[Longitud - 1] == '\r') {
            Fin = 'r';
            --Longitud;
        }
        Comprobacion.Linea(Texto, Longitud, Fin, Truncada);
        ++Lineas;
    };
    const auto Juntar = [&](const char* Texto, std::size_t Longitud) {
        Truncada = Truncada || Partida.size() + Longitud > Lectura.LongitudMaxima;
        if (Truncada)
            Partida.clear();
        else
            Partida.append(Texto, Longitud);
    };
    const std::uintmax_t Tope = Lectura.Lineas.value_or(UINTMAX_MAX);
    const auto Quedan = [&] { return Lineas < Tope; };
    while (Quedan()) {
        const std::size_t Leidos = Leer(Bloque.data(), Bloque.size());
        if (Leidos == 0)
            break;
        const char* p = Bloque.data();
        const char* const Fin = p + Leidos;
        while (p < Fin && Quedan()) {
            const void* Salto = std::memchr(p, '\n', static_cast<std::size_t>(Fin - p));
            if (!Salto) {
                Juntar(p, static_cast<std::size_t>(Fin - p));
                break;
            }
            const char* s = static_cast<const char*>(Salto);
            const std::size_t Longitud = static_cast<std::size_t>(s - p);
            if (Partida.empty() && !Truncada) {
                Truncada = Longitud > Lectura.LongitudMaxima;
                Entregar(p, Truncada ? 0 : Longitud, '\n');
            } else {
                Juntar(p, Longitud);
                Entregar(Partida.data(), Partida.size(), '\n');
                Partida.clear();
            }
            Truncada = false;
            p = s + 1;
        }
    }
    if ((!Partida.empty() || Truncada) && Quedan())
        Entregar(Partida.data(), Partida.size(), '\0');
    return Comprobacion.Final(Ruta);
}
