#include "flatfile/FormaFecha.h"

#include "flatfile/Caracteres.h"
#include "flatfile/MascaraFecha.h"

#include <algorithm>

namespace {

// The letters from `Desde` on.
std::string_view Palabra(const char* Desde, const char* Hasta) {
    const char* p = Desde;
    while (p < Hasta && EsLetra(*p))
        ++p;
    return {Desde, static_cast<std::size_t>(p - Desde)};
}

// The month `Nombre` names in either language, or 0; `Idiomas` gets the languages it is in.
int MesNombrado(std::string_view Nombre, std::uint8_t& Idiomas) {
    int Mes = 0;
    Idiomas = 0;
    for (int Idioma = 0; Idioma < 2; ++Idioma) {
        for (int m = 0; m < 12; ++m) {
            for (std::string_view Forma : Meses[Idioma][m]) {
                if (IgualSinMayusculas(Nombre, Forma)) {
                    Mes = m + 1;
                    Idiomas |= static_cast<std::uint8_t>(1 << Idioma);
                }
            }
        }
    }
    return Mes;
}

// Digits from `i` on, at most `Maximo`; how many, their value in `Valor`. Inlined: it runs a few
// times for every value of every date column, and called it costs more than its loop.
[[gnu::always_inline]] inline std::size_t Digitos(std::string_view Texto, std::size_t& i,
                                                  unsigned& Valor, std::size_t Maximo = 9) {
    const std::size_t Inicio = i;
    const std::size_t Tope = Inicio + std::min(Maximo, Texto.size() - Inicio);
    Valor = 0;
    for (; i < Tope && EsDigito(Texto[i]); ++i)
        Valor = Valor * 10 + static_cast<unsigned>(Texto[i] - '0');
    return i - Inicio;
}

constexpr bool EsSeparador(char c) {
    return c == '/' || c == '-' || c == '.' || c == ' ' || c == ',';
}

// Punctuation between the parts of a date: one of / - . or a blank, or a comma and a blank.
std::string_view Separador(std::string_view Texto, std::size_t& i) {
    const std::size_t Inicio = i;
    if (i < Texto.size() && EsSeparador(Texto[i]))
        ++i;
    if (i < Texto.size() && Texto[i - 1] == ',' && Texto[i] == ' ')
        ++i;
    return Texto.substr(Inicio, i - Inicio);
}

std::string_view Anio(std::size_t Cifras) {
    // Two digits are read by RR: 85 is 1985 and 15 is 2015, where YY would make both 20xx.
    return Cifras == 4 ? "YYYY" : "RR";
}

// A date of three groups of digits; `i` after it.
bool FechaNumerica(std::string_view Texto, std::size_t& i, TFormaFecha& Forma) {
    unsigned N1 = 0, N2 = 0, N3 = 0;
    const std::size_t C1 = Digitos(Texto, i, N1);
    if (C1 == 8 && (i == Texto.size() || Texto[i] == ' ' || Texto[i] == 'T')) {
        const unsigned Mes = N1 / 100 % 100, Dia = N1 % 100;
        Forma.Fecha += "YYYYMMDD";
        return N1 / 10000 >= 1000 && Mes >= 1 && Mes <= 12 && Dia >= 1 && Dia <= 31;
    }
    if (C1 == 0 || C1 == 3 || C1 > 4 || i >= Texto.size() ||
        (Texto[i] != '/' && Texto[i] != '-' && Texto[i] != '.'))
        return false;
    const char S = Texto[i++];
    const std::string_view s = Texto.substr(i - 1, 1);
    const std::size_t C2 = Digitos(Texto, i, N2);
    if (C2 == 0 || C2 > 2 || i >= Texto.size() || Texto[i] != S)
        return false;
    ++i;
    const std::size_t C3 = Digitos(Texto, i, N3);
    // Built in place: this runs for every value of every date column.
    const auto Tres = [&](std::string_view Primero, std::string_view Segundo,
                          std::string_view Tercero) {
        ((((Forma.Fecha += Primero) += s) += Segundo) += s) += Tercero;
    };
    if (C1 == 4 && C3 >= 1 && C3 <= 2) {
        Tres("YYYY", "MM", "DD");
        return N2 >= 1 && N2 <= 12 && N3 >= 1 && N3 <= 31;
    }
    if (C1 > 2 || (C3 != 4 && C3 != 2))
        return false;
    Tres("1", "2", Anio(C3));
    Forma.Primero = N1;
    Forma.Segundo = N2;
    return N1 >= 1 && N2 >= 1 && N1 <= 31 && N2 <= 31 && (N1 <= 12 || N2 <= 12);
}

// A date with the month by name: 19-Sep-03, 2003-Sep-19, Jan-1-1995, Jan 1, 1995.
bool FechaConNombre(std::string_view Texto, std::size_t& i, TFormaFecha& Forma) {
    unsigned N1 = 0, N2 = 0;
    const auto Mes = [&]() {
        const std::string_view Nombre = Palabra(Texto.data() + i, Texto.data() + Texto.size());
        i += Nombre.size();
        return MesNombrado(Nombre, Forma.Idiomas) != 0;
    };
    if (i < Texto.size() && EsLetra(Texto[i])) {
        if (!Mes())
            return false;
        const std::string_view S1 = Separador(Texto, i);
        const std::size_t C1 = Digitos(Texto, i, N1, 2);
        const std::string_view S2 = Separador(Texto, i);
        const std::size_t C2 = Digitos(Texto, i, N2);
        ((((Forma.Fecha += "MON") += S1) += "DD") += S2) += Anio(C2);
        return !S1.empty() && !S2.empty() && C1 > 0 && N1 >= 1 && N1 <= 31 && (C2 == 2 || C2 == 4);
    }
    const std::size_t C1 = Digitos(Texto, i, N1);
    const std::string_view S1 = Separador(Texto, i);
    if ((C1 != 4 && (C1 == 0 || C1 > 2)) || S1.empty() || !Mes())
        return false;
    const std::string_view S2 = Separador(Texto, i);
    const std::size_t C2 = Digitos(Texto, i, N2);
    if (S2.empty())
        return false;
    if (C1 == 4) {
        ((((Forma.Fecha += "YYYY") += S1) += "MON") += S2) += "DD";
        return C2 >= 1 && C2 <= 2 && N2 >= 1 && N2 <= 31;
    }
    ((((Forma.Fecha += "DD") += S1) += "MON") += S2) += Anio(C2);
    return N1 >= 1 && N1 <= 31 && (C2 == 2 || C2 == 4);
}

} // namespace

std::optional<TFormaFecha> FormaFecha(std::string_view Texto) {
    TFormaFecha Forma;
    std::size_t i = 0;
    // A month by name comes first, or after the first group of digits and its punctuation.
    std::size_t k = 0;
    while (k < Texto.size() && EsDigito(Texto[k]))
        ++k;
    while (k > 0 && k < Texto.size() && EsSeparador(Texto[k]))
        ++k;
    const bool ConNombre =
        k < Texto.size() && EsLetra(Texto[k]) && (k == 0 || !EsDigito(Texto[k - 1]));
    if (!(ConNombre ? FechaConNombre(Texto, i, Forma) : FechaNumerica(Texto, i, Forma)))
        return std::nullopt;
    if (i == Texto.size())
        return Forma;
    if (Texto[i] != ' ' && Texto[i] != 'T')
        return std::nullopt;
    Forma.AntesDeHora = Texto[i++];
    unsigned Valor = 0;
    for (Forma.PartesHora = 1;; ++Forma.PartesHora) {
        const std::size_t N = Digitos(Texto, i, Valor, 2);
        if (N == 0 || Valor > (Forma.PartesHora == 1 ? 23u : 59u))
            return std::nullopt;
        if (i == Texto.size() || Forma.PartesHora == 3 || Texto[i] != ':')
            break;
        ++i;
    }
    if (Forma.PartesHora < 2)
        return std::nullopt;
    if (i < Texto.size() && Forma.PartesHora == 3 && Texto[i] == '.') {
        ++i;
        if (Digitos(Texto, i, Valor) == 0)
            return std::nullopt;
        Forma.Fraccion = true;
    }
    return i == Texto.size() ? std::optional(Forma) : std::nullopt;
}

std::string MascaraDeForma(const TFormaFecha& Forma, const char* Primero, const char* Segundo) {
    std::string Mascara;
    for (const char c : Forma.Fecha.Vista())
        Mascara += c == '1' ? Primero : c == '2' ? Segundo : std::string(1, c);
    if (Forma.PartesHora == 0)
        return Mascara;
    // A letter in a mask is an element unless it is quoted.
    Mascara += Forma.AntesDeHora == 'T' ? "\"T\"" : " ";
    Mascara += Forma.PartesHora == 3 ? "HH24:MI:SS" : "HH24:MI";
    return Forma.Fraccion ? Mascara + ".FF" : Mascara;
}
