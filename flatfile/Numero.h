#pragma once

#include "flatfile/SesionCargador.h"
#include "flatfile/Tratamiento.h"

#include <cstddef>
#include <string_view>

// A number as written. A decimal comma, maybe dots between thousands (1.234,5, 12,5 or
// 1.234.567); commas between thousands as the United States write them, which a point or a
// second group settles (1,234.5 or 1,234,567); one comma before three digits, either of the two
// (1,234 or 250,000); a decimal point (12.5). Digits alone, or 1.234, say nothing.
enum class TNumero { coma, punto, millaresComa, comaOMillares, nada };

TNumero FormaNumero(std::string_view Texto);

// How a number column's fields convert: what the rule and the session ask, read once for all its
// values.
class TConversionNumero {
public:
    TConversionNumero(const TReglaNumero& Regla, const TSesionCargador& Sesion);

    // The Oracle error that converting `Texto` into a NUMBER raises, or nullptr when it converts.
    // An empty value is a null and converts.
    const char* Error(std::string_view Texto) const;

private:
    bool m_modelo;  // TO_NUMBER with the decimal comma's model, not the loader's own conversion
    char m_decimal; // the session's, for the loader's own conversion
    std::size_t m_enteras = 0, m_decimales = 0; // the model's 9s before and after its D
};

// The Oracle error that converting `Texto` into a NUMBER by `Regla` raises, or nullptr when it
// converts. An empty value is a null and converts.
const char* ErrorNumero(std::string_view Texto, const TReglaNumero& Regla,
                        const TSesionCargador& Sesion);
