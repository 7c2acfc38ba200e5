#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A loader date mask read for checking values: DD, MM, YY, YYYY, MON, HH24, MI, SS (in either
// case) and separators. Nothing for a mask with any other element.
class TMascaraFecha {
public:
    static std::optional<TMascaraFecha> Leer(const std::string& Mascara);

    // Whether the loader takes `Valor` (blanks around it aside) with this mask, as its lenient
    // reading does: fewer digits than the element's width, any punctuation for a separator. An
    // empty value is a null and fits.
    bool Casa(const char* Valor, std::size_t Longitud) const;

private:
    enum class TElemento : std::uint8_t { numero, mesNombre, separador };
    // Where a number goes, for the day-of-month check.
    enum TParte : std::uint8_t { dia, mes, anio, hora, otra, partes };
    struct TPaso {
        TElemento Elemento;
        TParte Parte;
        std::uint8_t Cifras;
        std::uint16_t Minimo, Maximo;
    };
    std::vector<TPaso> m_pasos;
};
