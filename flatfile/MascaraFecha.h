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
};
