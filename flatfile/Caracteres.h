#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The classes of bytes and the limits the flat file is read by, ASCII only: a byte of another
// character set is never a digit, a letter or a blank to the loader's field rules.

constexpr bool EsDigito(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

constexpr bool EsLetra(char c) {
    return static_cast<unsigned char>((c | 0x20) - 'a') < 26;
}

// Bit i set where Texto[i] is over 127, of the 16 bytes from Texto.
inline std::uint32_t AltosEn(const char* Texto) {
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(Texto))));
#else
    std::uint32_t Mascara = 0;
    for (int i = 0; i < 16; ++i)
        Mascara |= static_cast<std::uint32_t>(static_cast<unsigned char>(Texto[i]) >> 7) << i;
    return Mascara;
#endif
}

// Bit i set where Texto[i] is a digit, of the 16 bytes from Texto.
inline std::uint32_t CifrasEn(const char* Texto) {
#if defined(__SSE2__)
    const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Texto));
    // The bytes less '0' are digits where no larger than 9, as unsigned bytes.
    const __m128i Desde0 = _mm_sub_epi8(Bytes, _mm_set1_epi32(0x30303030));
    const __m128i Nueve = _mm_set1_epi32(0x09090909);
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(Desde0, Nueve), Desde0)));
#else
    std::uint32_t Mascara = 0;
    for (int i = 0; i < 16; ++i)
        Mascara |= static_cast<std::uint32_t>(EsDigito(Texto[i])) << i;
    return Mascara;
#endif
}

// What the loader trims around a field: blanks and tabs.
constexpr bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

constexpr char Mayuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether two texts are the same but for the case of their ASCII letters.
constexpr bool IgualSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Mayuscula(a[i]) != Mayuscula(b[i]))
            return false;
    }
    return true;
}

// A value without the blanks around it, as the loader trims a field.
constexpr std::string_view SinBlancos(std::string_view Texto) {
    while (!Texto.empty() && EsBlanco(Texto.front()))
        Texto.remove_prefix(1);
    while (!Texto.empty() && EsBlanco(Texto.back()))
        Texto.remove_suffix(1);
    return Texto;
}

// A longer line is skipped to its end, so that memory stays bounded whatever the file holds.
constexpr std::size_t LongitudMaximaLinea = std::size_t(1) << 20;

// UTF-8's byte-order mark, which the loader reads as data of the first field.
constexpr std::string_view MarcaBom = "\xEF\xBB\xBF";
