#pragma once

#include <string_view>

// What of the loader's session the conversions of a field depend on: the language its month
// names are in and the decimal character of its territory. The loader takes both from NLS_LANG
// (LANGUAGE_TERRITORY.CHARSET); without it, AMERICAN_AMERICA.
struct TSesionCargador {
    enum class TIdioma { ingles, espanol };
    TIdioma Idioma = TIdioma::ingles;
    char Decimal = '.';

    static TSesionCargador DeNlsLang(std::string_view NlsLang);
};
