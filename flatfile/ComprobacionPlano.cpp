#include "flatfile/ComprobacionPlano.h"

#include "flatfile/Campos.h"
#include "flatfile/Cantidad.h"
#include "flatfile/MascaraFecha.h"

#include <algorithm>
#include <cstring>

namespace {

using TFinDeRegistro = runtime::HostProfile::RecordEnd;

bool EsUtf8(const std::string& Juego) {
    return Juego == "AL32UTF8" || Juego == "UTF8";
}

std::string DelCampo(const THallazgo& h) {
    return "el campo " + Cantidad(h.Campo) + " (" + h.Columna->Nombre + ")";
}

class TComprobacion {
public:
    TComprobacion(const std::vector<TTratamiento>& Columnas, const TLecturaPlano& Lectura,
                  const std::function<void(const THallazgo&)>& Receptor)
        : m_columnas(Columnas), m_lectura(Lectura),
          m_receptor(Receptor), m_partido{Lectura.Forma.Terminador.has_value(),
                                          Lectura.Forma.Terminador.value_or('\0'),
                                          Lectura.Forma.Comillas} {
        std::vector<std::string> Desconocidas;
        for (const TTratamiento& Columna : Columnas) {
            m_mascaras.emplace_back();
            if (Columna.Columna.Clase != TClaseColumna::fecha)
                continue;
            m_mascaras.back() = TMascaraFecha::Leer(Columna.Mascara);
            if (!m_mascaras.back() && std::find(Desconocidas.begin(), Desconocidas.end(),
                                                Columna.Mascara) == Desconocidas.end())
                Desconocidas.push_back(Columna.Mascara);
        }
        for (const std::string& Mascara : Desconocidas) {
            THallazgo Aviso{TClaseHallazgo::mascaraDesconocida};
            Aviso.Mascara = Mascara;
            m_receptor(Aviso);
        }
    }

    void Linea(const char* Texto, std::size_t Longitud, TFinLinea Fin, bool Truncada) {
        ++m_resumen.Lineas;
        m_hallazgos = false;
        if (m_resumen.Lineas == 1) {
            m_crLfTermina = m_lectura.Forma.FinCrLf || Fin == TFinLinea::crLf;
            if (std::string_view(Texto, Longitud).substr(0, MarcaBom.size()) == MarcaBom) {
                // Oracle Database Utilities, "Using Byte Order Marks (BOMs)": a loader reading
                // UTF-8 skips the mark; any other character set reads it as data.
                if (!EsUtf8(m_lectura.Forma.JuegoCaracteres))
                    Hallazgo(TClaseHallazgo::bom);
                Texto += MarcaBom.size();
                Longitud -= MarcaBom.size();
            }
        }
        FinDeLinea(Fin);
        if (Truncada) {
            THallazgo Larga = De(TClaseHallazgo::larga);
            Larga.Tope = m_lectura.LongitudMaxima;
            Hallazgo(Larga);
        } else if (m_resumen.Lineas > m_lectura.Forma.Saltar &&
                   !(m_resumen.Lineas == 1 && EsCabecera(Texto, Longitud))) {
            Campos(Texto, Longitud);
        }
        if (m_hallazgos)
            ++m_resumen.ConHallazgos;
    }

    TResumenPlano Final() {
        if (m_resumen.Lineas == 0) {
            m_receptor(THallazgo{TClaseHallazgo::vacio});
            m_resumen.ConHallazgos = 1;
        }
        return m_resumen;
    }

private:
    THallazgo De(TClaseHallazgo Clase) const {
        THallazgo h{Clase};
        h.Linea = m_resumen.Lineas;
        return h;
    }
    void Hallazgo(const THallazgo& h) {
        m_hallazgos = true;
        m_receptor(h);
    }
    void Hallazgo(TClaseHallazgo Clase) { Hallazgo(De(Clase)); }

    // The loader's record end, as the documentation of its stream record format gives it.
    void FinDeLinea(TFinLinea Fin) {
        if ((m_lectura.Forma.FinCrLf ||
             m_lectura.Forma.FinDelCargador == TFinDeRegistro::firstFound) &&
            m_crLfTermina) {
            if (Fin == TFinLinea::lf)
                Hallazgo(TClaseHallazgo::lfSuelto);
        } else if (Fin == TFinLinea::crLf) {
            Hallazgo(TClaseHallazgo::crLf);
        }
    }

    bool EsCabecera(const char* Texto, std::size_t Longitud) {
        bool Nombres = true;
        bool Abierta = false;
        const std::size_t Numero = PartirCampos(
            Texto, Longitud, m_partido, m_valor, Abierta, [](std::size_t) { return true; },
            [&](const TCampoPlano& Campo) {
                // A name quoted after a blank is no enclosure to the loader, but still a name.
                std::string_view Valor =
                    SinBlancos({Campo.Valor, static_cast<std::size_t>(Campo.Final - Campo.Valor)});
                if (m_partido.Comillas && Valor.size() >= 2 && Valor.front() == '"' &&
                    Valor.back() == '"')
                    Valor = Valor.substr(1, Valor.size() - 2);
                Nombres = Nombres && Campo.Numero < m_columnas.size() &&
                          IgualSinMayusculas(Valor, m_columnas[Campo.Numero].Columna.Nombre);
            });
        if (!Nombres || Abierta || Numero != m_columnas.size())
            return false;
        Hallazgo(TClaseHallazgo::cabecera);
        return true;
    }

    void Campos(const char* Texto, std::size_t Longitud) {
        bool Abierta = false;
        const std::size_t Numero = PartirCampos(
            Texto, Longitud, m_partido, m_valor, Abierta,
            [&](std::size_t n) { return n < m_mascaras.size() && m_mascaras[n]; },
            [&](const TCampoPlano& Leido) {
                Campo(Leido.Numero, Leido.Longitud, Leido.Valor, Leido.Final);
            });
        if (Abierta)
            Hallazgo(TClaseHallazgo::comillas);
        // TRAILING NULLCOLS: the columns missing at the end load as nulls.
        const bool Cortos = Numero < m_columnas.size() && m_columnas[Numero].PuedeFaltar;
        if (Numero != m_columnas.size() && !Cortos) {
            THallazgo h = De(TClaseHallazgo::campos);
            h.Cuenta = Numero;
            h.Tope = m_columnas.size();
            Hallazgo(h);
        }
    }

    void Campo(std::size_t Numero, std::size_t Tamano, const char* Valor, const char* Final) {
        if (Numero >= m_columnas.size())
            return;
        const TColumnaPlano& Columna = m_columnas[Numero].Columna;
        THallazgo h = De(TClaseHallazgo::longitud);
        h.Campo = Numero + 1;
        h.Columna = &Columna;
        if (Columna.Longitud > 0 && Tamano > Columna.Longitud) {
            h.Cuenta = Tamano;
            h.Tope = Columna.Longitud;
            Hallazgo(h);
        }
        const std::size_t Largo = static_cast<std::size_t>(Final - Valor);
        const std::optional<TMascaraFecha>& Mascara = m_mascaras[Numero];
        if (Mascara && !Mascara->Casa(Valor, Largo)) {
            h.Clase = TClaseHallazgo::fecha;
            h.Valor = std::string_view(Valor, Largo);
            h.Mascara = m_columnas[Numero].Mascara;
            Hallazgo(h);
        }
    }

    const std::vector<TTratamiento>& m_columnas;
    const TLecturaPlano& m_lectura;
    const std::function<void(const THallazgo&)>& m_receptor;
    const TPartidoCampos m_partido;
    std::vector<std::optional<TMascaraFecha>> m_mascaras; // for the date columns whose mask reads
    std::string m_valor;
    TResumenPlano m_resumen;
    bool m_hallazgos = false;
    bool m_crLfTermina = false;
};

} // namespace

std::string TextoHallazgo(const THallazgo& h) {
    switch (h.Clase) {
    case TClaseHallazgo::bom:
        return "empieza por la marca de orden de bytes de UTF-8 (EF BB BF); el cargador la leería "
               "como parte del primer campo";
    case TClaseHallazgo::cabecera:
        return "es una cabecera (los nombres de las columnas); el cargador la cargaría como una "
               "fila más";
    case TClaseHallazgo::larga:
        return "tiene más de " + Cantidad(h.Tope) + " bytes; no se comprueba";
    case TClaseHallazgo::crLf:
        return "termina en CR LF (un archivo de Windows); el cargador tomaría el CR como parte del "
               "último campo";
    case TClaseHallazgo::lfSuelto:
        return "termina en un LF sin CR; el cargador, que toma CR LF como fin de registro por la "
               "primera línea, la uniría con la siguiente";
    case TClaseHallazgo::comillas:
        return "unas comillas no se cierran";
    case TClaseHallazgo::campos:
        return Plural(h.Cuenta, "campo", "campos") + ", la tabla tiene " +
               Plural(h.Tope, "columna", "columnas");
    case TClaseHallazgo::longitud:
        return DelCampo(h) + " tiene " + Cantidad(h.Cuenta) + " bytes, la columna " +
               Cantidad(h.Tope);
    case TClaseHallazgo::fecha: {
        constexpr std::size_t Muestra = 40;
        return DelCampo(h) + " no casa con la máscara \"" + std::string(h.Mascara) +
               "\": " + std::string(h.Valor.substr(0, Muestra)) +
               (h.Valor.size() > Muestra ? "..." : "");
    }
    case TClaseHallazgo::vacio:
        return "el archivo plano está vacío";
    case TClaseHallazgo::mascaraDesconocida:
        return "la máscara \"" + std::string(h.Mascara) +
               "\" tiene elementos que comprobar no conoce; las fechas no se comprueban";
    }
    return {};
}

TResumenPlano ComprobarPlano(const TLectorPlano& Leer, const std::vector<TTratamiento>& Columnas,
                             const TLecturaPlano& Lectura,
                             const std::function<void(const THallazgo&)>& Hallazgo) {
    TComprobacion Comprobacion(Columnas, Lectura, Hallazgo);
    LeerLineas(Leer, Lectura.Lineas.value_or(UINTMAX_MAX), Lectura.LongitudMaxima,
               [&](const char* Texto, std::size_t Longitud, TFinLinea Fin, bool Truncada) {
                   Comprobacion.Linea(Texto, Longitud, Fin, Truncada);
                   return true;
               });
    return Comprobacion.Final();
}
