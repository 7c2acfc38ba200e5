#pragma once

#include "flatfile/SesionCargador.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A datetime format model as Oracle reads a value with it (TO_DATE, TO_TIMESTAMP): DD, MM, MON,
// MONTH, YY, YYYY, RR, RRRR, HH24, MI, SS, FF and FF1 to FF9 (a TIMESTAMP's only), punctuation
// and "quoted literals", in either case.
// The month names of the loader session's two languages (at TSesionCargador::TIdioma), full
// and abbreviated.
extern const std::string_view Meses[2][12][2];

class TMascaraFecha {
public:
    // Nothing for a mask with any other element.
    static std::optional<TMascaraFecha> Leer(std::string_view Mascara, bool Timestamp);

    // The Oracle error that converting `Valor` raises, or nullptr when it converts. An empty
    // value is a null and converts.
    const char* Error(std::string_view Valor, const TSesionCargador& Sesion) const;

private:
    enum class TElemento : std::uint8_t {
        dd,
        mm,
        mes,
        yyyy,
        yy,
        rr,
        rrrr,
        hh24,
        mi,
        ss,
        ff,
        puntuacion,
        literal
    };
    struct TPaso {
        TElemento Elemento;
        std::uint8_t Cifras = 0;
        std::string Literal = {};
    };
    std::vector<TPaso> m_pasos;
    // From this step on all are times of day or punctuation, which a value may leave out.
    std::size_t m_soloTiempoDesde = 0;
};

// A date column's values with the errors their mask found, kept as they are read: a file's dates
// repeat, and looking one up costs a fraction of reading it by the mask. Memory is fixed: a value
// takes the place of an older one of the same hash.
class TFechasLeidas {
public:
    TFechasLeidas(const TMascaraFecha& Mascara, const TSesionCargador& Sesion)
        : m_mascara(Mascara), m_sesion(Sesion), m_leidas(Plazas) {}

    // What `Mascara` read; nothing when it did not.
    static std::optional<TFechasLeidas> De(const std::optional<TMascaraFecha>& Mascara,
                                           const TSesionCargador& Sesion) {
        return Mascara ? std::optional<TFechasLeidas>(std::in_place, *Mascara, Sesion)
                       : std::nullopt;
    }

    // What Mascara.Error(Valor, Sesion) gives.
    const char* Error(std::string_view Valor);

private:
    static constexpr std::size_t Plazas = 2048;
    static constexpr std::size_t Largas = 16; // a longer value is not kept
    struct TLeida {
        std::uint64_t Bytes[2] = {};
        std::size_t Largo = Largas + 1; // an empty place
        const char* Error = nullptr;
    };
    TMascaraFecha m_mascara;
    TSesionCargador m_sesion;
    std::vector<TLeida> m_leidas;
};
