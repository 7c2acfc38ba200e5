#include "flatfile/ComprobacionPlano.h"

#include "flatfile/Campos.h"
#include "flatfile/Cantidad.h"
#include "flatfile/MascaraFecha.h"
#include "flatfile/Numero.h"

#include <algorithm>

namespace {

using TFinDeRegistro = runtime::HostProfile::RecordEnd;

bool EsUtf8(const std::string& Juego) {
    return IgualSinMayusculas(Juego, "AL32UTF8") || IgualSinMayusculas(Juego, "UTF8");
}

std::string DeLaColumna(const THallazgo& h) {
    return "campo " + Cantidad(h.Campo) + " (" + h.Columna->Nombre + ")";
}

std::string Muestra(std::string_view Valor) {
    constexpr std::size_t Tope = 40;
    return "\"" + std::string(Valor.substr(0, Tope)) + (Valor.size() > Tope ? "..." : "") + "\"";
}

class TComprobacion {
    // What each column's field is checked by, read from its treatment once.
    struct TComprobada {
        TClaseColumna Clase;
        std::size_t Maximo;                  // the longest field the loader takes
        std::size_t Longitud;                // the column's longest value; 0 when not known
        std::optional<TFechasLeidas> Fechas; // for a date column whose mask reads
        TConversionNumero Numero;
    };

public:
    TComprobacion(const std::vector<TTratamiento>& Columnas, const TLecturaPlano& Lectura,
                  const std::function<void(const THallazgo&)>& Receptor)
        : m_columnas(Columnas), m_lectura(Lectura),
          m_receptor(Receptor), m_partido{Lectura.Forma.Terminador, Lectura.Forma.Comillas} {
        for (const TTratamiento& Columna : Columnas) {
            m_comprobadas.push_back(
                {Columna.Columna.Clase,
                 Columna.LongitudCampo > 0 ? Columna.LongitudCampo : LongitudPorOmision,
                 Columna.Columna.Longitud,
                 {},
                 TConversionNumero(Columna.Numero, Lectura.Sesion)});
            if (Columna.Columna.Clase != TClaseColumna::fecha)
                continue;
            m_comprobadas.back().Fechas = TFechasLeidas::De(
                TMascaraFecha::Leer(Columna.Mascara, Columna.Timestamp), Lectura.Sesion);
            if (!m_comprobadas.back().Fechas) {
                THallazgo Aviso{TClaseHallazgo::mascaraDesconocida};
                Aviso.Columna = &Columna.Columna;
                Aviso.Mascara = Columna.Mascara;
                m_receptor(Aviso);
            }
        }
    }

    // A line of the file, without its end. Oracle Database Utilities, "Stream Record Format":
    // with "str '\r\n'" a record ends at CR LF and a bare LF is data; without it, at LF on UNIX,
    // a CR before it being data, and on Windows at whichever of LF and CR LF the file's first
    // record ends with.
    void Linea(const char* Texto, std::size_t Longitud, TFinLinea Fin, bool Truncada,
               const TClasesBytes& Clases) {
        ++m_lineas;
        if (m_lineas == 1)
            m_finCrLf = m_lectura.Forma.FinCrLf ||
                        (m_lectura.Forma.FinDelCargador == TFinDeRegistro::firstFound &&
                         Fin == TFinLinea::crLf);
        if (m_partida.empty() && !m_truncada)
            m_lineaRegistro = m_lineas;
        m_truncada = m_truncada || Truncada;
        if (m_finCrLf && Fin == TFinLinea::lf) {
            Juntar(Texto, Longitud);
            Juntar("\n", 1);
            return;
        }
        const bool CrDato = !m_finCrLf && Fin == TFinLinea::crLf;
        if (m_partida.empty() && !CrDato) {
            Registro(Texto, Longitud, Clases);
        } else {
            Juntar(Texto, Longitud);
            if (CrDato)
                Juntar("\r", 1);
            RegistroJunto();
        }
        m_truncada = false;
    }

    TResumenPlano Final() {
        if (!m_partida.empty() || m_truncada)
            RegistroJunto();
        if (m_resumen.Registros == 0)
            m_receptor(THallazgo{TClaseHallazgo::vacio});
        return m_resumen;
    }

private:
    void Juntar(const char* Texto, std::size_t Longitud) {
        m_truncada = m_truncada || m_partida.size() + Longitud > m_lectura.LongitudMaxima;
        if (m_truncada)
            m_partida.clear();
        else
            m_partida.append(Texto, Longitud);
    }

    // The record gathered from several lines, read as those LeerLineas hands are.
    void RegistroJunto() {
        const std::size_t Longitud = m_partida.size();
        m_partida.append(RellenoLineas, '\0');
        m_clases.Clasificar(m_partida.data(), Longitud, RellenoLineas, m_partido.Terminador);
        Registro(m_partida.data(), Longitud, m_clases);
        m_partida.clear();
    }

    THallazgo De(TClaseHallazgo Clase) const {
        THallazgo h{Clase};
        h.Registro = m_resumen.Registros;
        h.Linea = m_lineaRegistro;
        return h;
    }

    void Registro(const char* Texto, std::size_t Longitud, const TClasesBytes& Clases) {
        ++m_resumen.Registros;
        if (m_resumen.Registros == 1 &&
            std::string_view(Texto, Longitud).substr(0, MarcaBom.size()) == MarcaBom &&
            EsUtf8(m_lectura.Forma.JuegoCaracteres)) {
            // Oracle Database Utilities, "Using Byte Order Marks (BOMs)": a UTF-8 mark is
            // skipped; in any other character set it is data.
            Texto += MarcaBom.size();
            Longitud -= MarcaBom.size();
        }
        if (m_resumen.Registros <= m_lectura.Forma.Saltar) {
            ++m_resumen.Saltados;
            return;
        }
        if (m_truncada) {
            THallazgo h = De(TClaseHallazgo::larga);
            h.Tope = m_lectura.LongitudMaxima;
            m_receptor(h);
            ++m_resumen.SinComprobar;
            return;
        }
        if (m_resumen.Registros == 1 &&
            std::string_view(Texto, Longitud).substr(0, MarcaBom.size()) == MarcaBom)
            m_receptor(De(TClaseHallazgo::bom));
        m_rechazo = false;
        if (m_resumen.Registros == 1)
            Cabecera(Texto, Longitud, Clases);
        Campos(Texto, Longitud, Clases);
        if (m_rechazo)
            ++m_resumen.Rechazados;
        else
            ++m_resumen.Cargarian;
    }

    // The loader stops at a record's first error.
    void Rechazo(const THallazgo& h) {
        if (m_rechazo)
            return;
        m_rechazo = true;
        m_receptor(h);
    }

    void Cabecera(const char* Texto, std::size_t Longitud, const TClasesBytes& Clases) {
        bool Nombres = true;
        bool Abierta = false;
        const std::size_t Numero = PartirCampos(
            Texto, Longitud, Clases, m_partido, m_valor, Abierta, [](std::size_t) { return true; },
            [&](const TCampoPlano& Campo) {
                const std::string_view Valor =
                    SinBlancos({Campo.Valor, static_cast<std::size_t>(Campo.Final - Campo.Valor)});
                Nombres = Nombres && Campo.Numero < m_numeroColumnas &&
                          IgualSinMayusculas(Valor, m_columnas[Campo.Numero].Columna.Nombre);
            });
        if (Nombres && !Abierta && Numero == m_numeroColumnas)
            m_receptor(De(TClaseHallazgo::cabecera));
    }

    void Campos(const char* Texto, std::size_t Longitud, const TClasesBytes& Clases) {
        bool Abierta = false;
        // Copied, so that the stores of the splitting are not taken to change them.
        TComprobada* const Comprobadas = m_comprobadas.data();
        const std::size_t Columnas = m_numeroColumnas;
        const std::size_t Numero = PartirCampos(
            Texto, Longitud, Clases, m_partido, m_valor, Abierta,
            [&](std::size_t n) {
                return n < Columnas && (Comprobadas[n].Clase == TClaseColumna::numero ||
                                        Comprobadas[n].Clase == TClaseColumna::fecha);
            },
            [&](const TCampoPlano& Leido) {
                return Leido.Numero >= Columnas || Campo(Comprobadas[Leido.Numero], Leido, Abierta);
            });
        if (m_rechazo)
            return;
        if (Numero < m_numeroColumnas && !m_columnas[Numero].PuedeFaltar) {
            // Oracle Database Utilities, "Handling Short Records with Missing Data".
            THallazgo h = De(TClaseHallazgo::faltanColumnas);
            h.Campo = Numero + 1;
            h.Columna = &m_columnas[Numero].Columna;
            h.Cuenta = Numero;
            h.Tope = m_numeroColumnas;
            h.Error = "Column not found before end of logical record (use TRAILING NULLCOLS)";
            Rechazo(h);
        } else if (Numero > m_numeroColumnas) {
            THallazgo h = De(TClaseHallazgo::camposDeMas);
            h.Cuenta = Numero;
            h.Tope = m_numeroColumnas;
            m_receptor(h);
        }
    }

    // The first thing the loader rejects the field for, or nothing; whether the record is read
    // on, as the loader stops at a record's first error. Most fields pass, so the finding is
    // made only for those that do not.
    bool Campo(TComprobada& Columna, const TCampoPlano& Leido, bool Abierta) {
        const std::string_view Valor(Leido.Valor,
                                     static_cast<std::size_t>(Leido.Final - Leido.Valor));
        TClaseHallazgo Clase = TClaseHallazgo::clases;
        const char* Error = nullptr;
        std::size_t Tope = 0;
        // Oracle Database Utilities, "Maximum Length of Delimited Data" and "CHAR".
        if (Abierta && Leido.Entrecomillado) {
            Clase = TClaseHallazgo::sinSegundaComilla;
            Error = "second enclosure string not present";
        } else if (Leido.Sobrante) {
            Clase = TClaseHallazgo::sinTerminador;
            Error = "no terminator found after TERMINATED and ENCLOSED field";
        } else if (Leido.Longitud > Columna.Maximo) {
            Clase = TClaseHallazgo::campoLargo;
            Error = "Field in data file exceeds maximum length";
            Tope = Columna.Maximo;
        } else {
            switch (Columna.Clase) {
            case TClaseColumna::texto:
            case TClaseColumna::lob:
                if (Columna.Longitud > 0 && Leido.Longitud > Columna.Longitud) {
                    Clase = TClaseHallazgo::valorLargo;
                    Error = "ORA-12899: value too large for column";
                    Tope = Columna.Longitud;
                } else if (!Leido.Entrecomillado && !Valor.empty() && Valor.back() == '\r' &&
                           !m_finCrLf && Leido.Numero + 1 == m_numeroColumnas) {
                    Clase = TClaseHallazgo::crEnDato;
                }
                break;
            case TClaseColumna::numero:
                // An enclosed value is a copy, nothing readable past it.
                if ((Error = Columna.Numero.Error(Valor, Leido.Entrecomillado ? 0 : RellenoLineas)))
                    Clase = TClaseHallazgo::numero;
                break;
            case TClaseColumna::fecha:
                if (Columna.Fechas && (Error = Columna.Fechas->Error(Valor)))
                    Clase = TClaseHallazgo::fecha;
                break;
            case TClaseColumna::otra:
                break;
            }
        }
        if (Clase != TClaseHallazgo::clases)
            Hallazgo(Clase, Leido, Valor, Error, Tope);
        return !m_rechazo;
    }

    void Hallazgo(TClaseHallazgo Clase, const TCampoPlano& Leido, std::string_view Valor,
                  const char* Error, std::size_t Tope) {
        const TTratamiento& Columna = m_columnas[Leido.Numero];
        // Every member given at once: where a record of a file of rejections makes one, zeroing
        // the finding first costs as much as the rest of the record's field.
        const THallazgo h{Clase,
                          m_resumen.Registros,
                          m_lineaRegistro,
                          Leido.Numero + 1,
                          &Columna.Columna,
                          Leido.Longitud,
                          Tope,
                          Valor,
                          Clase == TClaseHallazgo::fecha ? Columna.Mascara : std::string_view(),
                          Error};
        if (Rechaza(Clase))
            Rechazo(h);
        else
            m_receptor(h);
    }

    const std::vector<TTratamiento>& m_columnas;
    // Read for every field: a vector's size divides by the size of its elements.
    const std::size_t m_numeroColumnas = m_columnas.size();
    const TLecturaPlano& m_lectura;
    const std::function<void(const THallazgo&)>& m_receptor;
    const TPartidoCampos m_partido;
    std::vector<TComprobada> m_comprobadas;
    std::string m_valor;
    std::string m_partida; // a record of several lines, or one whose CR is data
    TClasesBytes m_clases; // m_partida's
    bool m_truncada = false;
    bool m_finCrLf = false;
    bool m_rechazo = false;
    std::uintmax_t m_lineas = 0;
    std::uintmax_t m_lineaRegistro = 0;
    TResumenPlano m_resumen;
};

} // namespace

std::string TextoHallazgo(const THallazgo& h) {
    switch (h.Clase) {
    case TClaseHallazgo::sinSegundaComilla:
    case TClaseHallazgo::sinTerminador:
        return DeLaColumna(h) + ": " + h.Error;
    case TClaseHallazgo::faltanColumnas:
        return DeLaColumna(h) + ": " + h.Error + "; el registro tiene " +
               Plural(h.Cuenta, "campo", "campos") + ", la tabla " +
               Plural(h.Tope, "columna", "columnas");
    case TClaseHallazgo::campoLargo:
        return DeLaColumna(h) + ": " + h.Error + " (" + Cantidad(h.Cuenta) +
               " bytes; el campo admite " + Cantidad(h.Tope) + ")";
    case TClaseHallazgo::valorLargo:
        return DeLaColumna(h) + ": " + h.Error + " (actual: " + Cantidad(h.Cuenta) +
               ", maximum: " + Cantidad(h.Tope) + ")";
    case TClaseHallazgo::numero:
        return DeLaColumna(h) + ": " + h.Error + ": " + Muestra(h.Valor);
    case TClaseHallazgo::fecha:
        return DeLaColumna(h) + ": " + h.Error + ": " + Muestra(h.Valor) + " con la máscara \"" +
               std::string(h.Mascara) + "\"";
    case TClaseHallazgo::bom:
        return "empieza por la marca de orden de bytes de UTF-8 (EF BB BF); sin un CHARACTERSET "
               "de UTF-8 el cargador la lee como parte del primer campo";
    case TClaseHallazgo::cabecera:
        return "nombra las columnas: el cargador la cargaría como una fila más (--cabecera la "
               "salta)";
    case TClaseHallazgo::crEnDato:
        return "termina en CR LF; el cargador, que acaba el registro en el LF, guardaría el CR en "
               "el " +
               DeLaColumna(h) + " (--fin-de-registro crlf lo evita)";
    case TClaseHallazgo::camposDeMas:
        return Plural(h.Cuenta, "campo", "campos") + ", la tabla tiene " +
               Plural(h.Tope, "columna", "columnas") + ": el cargador no lee los de más";
    case TClaseHallazgo::larga:
        return "tiene más de " + Cantidad(h.Tope) + " bytes; no se comprueba";
    case TClaseHallazgo::vacio:
        return "el archivo plano está vacío";
    case TClaseHallazgo::mascaraDesconocida:
        return "la máscara \"" + std::string(h.Mascara) + "\" de la columna " + h.Columna->Nombre +
               " tiene elementos que comprobar no conoce; sus fechas no se comprueban";
    }
    return {};
}

TResumenPlano ComprobarPlano(const TLectorPlano& Leer, const std::vector<TTratamiento>& Columnas,
                             const TLecturaPlano& Lectura,
                             const std::function<void(const THallazgo&)>& Hallazgo) {
    TComprobacion Comprobacion(Columnas, Lectura, Hallazgo);
    LeerLineas(Leer, Lectura.Lineas.value_or(UINTMAX_MAX), Lectura.LongitudMaxima,
               Lectura.Forma.Terminador,
               [&](const char* Texto, std::size_t Longitud, TFinLinea Fin, bool Truncada,
                   const TClasesBytes& Clases) {
                   Comprobacion.Linea(Texto, Longitud, Fin, Truncada, Clases);
                   return true;
               });
    return Comprobacion.Final();
}
