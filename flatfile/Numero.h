#pragma once

#include "flatfile/Caracteres.h"
#include "flatfile/SesionCargador.h"
#include "flatfile/Tratamiento.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A number as written. A decimal comma, maybe dots between thousands (1.234,5, 12,5 or
// 1.234.567); commas between thousands as the United States write them, which a point or a
// second group settles (1,234.5 or 1,234,567); one comma before three digits, either of the two
// (1,234 or 250,000); a decimal point (12.5). Digits alone, or 1.234, say nothing.
enum class TNumero { coma, punto, millaresComa, comaOMillares, nada };

// With 16 bytes past `Texto` readable, the shapes most files write, digits alone or about one
// decimal character, are told from all its bytes at once.
TNumero FormaNumero(std::string_view Texto, std::size_t Relleno = 0);

// How a number column's fields convert: what the rule and the session ask, read once for all its
// values.
class TConversionNumero {
public:
    TConversionNumero(const TReglaNumero& Regla, const TSesionCargador& Sesion);

    // The Oracle error that converting `Texto` into a NUMBER raises, or nullptr when it converts.
    // An empty value is a null and converts. With 16 bytes past it readable, the value most files
    // hold, digits alone or about one decimal character, is told from all its bytes at once.
    const char* Error(std::string_view Texto, std::size_t Relleno = 0) const {
        if (Relleno >= 16 && Texto.size() <= 16 && m_lectura == TLectura::propia && Sencillo(Texto))
            return nullptr;
        return ErrorLeido(Texto);
    }

private:
    const char* ErrorLeido(std::string_view Texto) const;

    // Whether `Texto`, at most 16 bytes with 16 readable, is a sign, digits and at most one
    // decimal character among them: a number to the loader's own conversion.
    bool Sencillo(std::string_view Texto) const {
        const std::uint32_t Dentro = (std::uint32_t(1) << Texto.size()) - 1;
        const std::uint32_t Cifras = CifrasEn(Texto.data()) & Dentro;
        std::uint32_t Otros = Dentro & ~Cifras;
        if ((Otros & 1) && (Texto[0] == '+' || Texto[0] == '-'))
            Otros &= ~std::uint32_t(1);
        return Cifras != 0 &&
               (Otros == 0 || ((Otros & (Otros - 1)) == 0 &&
                               Texto[static_cast<std::size_t>(__builtin_ctz(Otros))] == m_decimal));
    }

    // The loader's own conversion, or TO_NUMBER with the model of a decimal comma or of
    // thousands commas, as the control file writes them.
    enum class TLectura : std::uint8_t { propia, comaDecimal, millaresComa };
    TLectura m_lectura;
    char m_decimal;                             // the session's, for the loader's own conversion
    std::size_t m_enteras = 0, m_decimales = 0; // the model's 9s before and after its D
};

// The Oracle error that converting `Texto` into a NUMBER by `Regla` raises, or nullptr when it
// converts. An empty value is a null and converts.
const char* ErrorNumero(std::string_view Texto, const TReglaNumero& Regla,
                        const TSesionCargador& Sesion);
