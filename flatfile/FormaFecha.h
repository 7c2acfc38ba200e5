#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The languages whose month names a value spells, for the loader session's NLS_DATE_LANGUAGE.
enum TIdiomaMes : std::uint8_t { ingles = 1, espanol = 2 };

// A short text kept in place: detection builds a date's mask for every value it reads.
class TTextoCorto {
public:
    TTextoCorto& operator+=(std::string_view Texto) {
        // Byte by byte: the pieces are a few bytes, shorter than a call to memcpy is worth.
        for (std::size_t i = 0; i < Texto.size() && m_largo < m_texto.size(); ++i)
            m_texto[m_largo++] = Texto[i];
        return *this;
    }
    std::string_view Vista() const { return {m_texto.data(), m_largo}; }
    // The bytes past the length are always zeros: all of them compared at once.
    bool operator==(const TTextoCorto& Otro) const {
        return m_largo == Otro.m_largo && m_texto == Otro.m_texto;
    }
    bool operator!=(const TTextoCorto& Otro) const { return !(*this == Otro); }

private:
    std::array<char, 24> m_texto{}; // the longest shape, MON DD, YYYY, takes 12
    std::uint8_t m_largo = 0;
};

// What one value shows of the mask that reads it: the shapes people's files hold.
struct TFormaFecha {
    // The mask of the date, '1' and '2' standing for two groups that may be day or month.
    TTextoCorto Fecha;
    unsigned Primero = 0, Segundo = 0; // the values of those two groups
    char AntesDeHora = 0;              // ' ' or 'T' before a time of day, 0 without one
    int PartesHora = 0;                // 0, 2 (HH:MI) or 3 (HH:MI:SS)
    bool Fraccion = false;
    std::uint8_t Idiomas = ingles | espanol; // those whose names the month could be

    bool Par() const { return Fecha.Vista().find('1') != std::string_view::npos; }
};

// The shape of `Texto`, or nothing when it is no date of a known shape: three groups of digits
// (the year first with four, or last with two or four), a month by name in English or Spanish
// with a day and a year, or YYYYMMDD; then maybe a time of day after a blank or a T.
std::optional<TFormaFecha> FormaFecha(std::string_view Texto);

// The mask of `Forma`, its two groups given as `Primero` and `Segundo` ("DD", "MM").
std::string MascaraDeForma(const TFormaFecha& Forma, const char* Primero = "DD",
                           const char* Segundo = "MM");
