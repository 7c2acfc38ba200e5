#include "flatfile/MascaraFecha.h"

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstring>

namespace {

// What a separator of the mask matches in a value: anything but a letter or a digit.
const struct TSeparadores {
    bool Es[256];
    constexpr TSeparadores() : Es() {
        for (int c = 0; c < 256; ++c)
            Es[c] = !EsLetra(static_cast<char>(c)) && !EsDigito(static_cast<char>(c));
    }
    constexpr bool operator[](unsigned char c) const { return Es[c]; }
} EsSeparador;

bool EmpiezaPor(const std::string& Texto, std::size_t En, const char* Prefijo) {
    return IgualSinMayusculas(std::string_view(Texto).substr(En, std::strlen(Prefijo)), Prefijo);
}

// The months of the loader's English and Spanish sessions, abbreviated and whole: MON reads
// either.
const char* const Meses[2][12][2] = {
    {{"JAN", "JANUARY"},
     {"FEB", "FEBRUARY"},
     {"MAR", "MARCH"},
     {"APR", "APRIL"},
     {"MAY", "MAY"},
     {"JUN", "JUNE"},
     {"JUL", "JULY"},
     {"AUG", "AUGUST"},
     {"SEP", "SEPTEMBER"},
     {"OCT", "OCTOBER"},
     {"NOV", "NOVEMBER"},
     {"DEC", "DECEMBER"}},
    {{"ENE", "ENERO"},
     {"FEB", "FEBRERO"},
     {"MAR", "MARZO"},
     {"ABR", "ABRIL"},
     {"MAY", "MAYO"},
     {"JUN", "JUNIO"},
     {"JUL", "JULIO"},
     {"AGO", "AGOSTO"},
     {"SEP", "SEPTIEMBRE"},
     {"OCT", "OCTUBRE"},
     {"NOV", "NOVIEMBRE"},
     {"DIC", "DICIEMBRE"}},
};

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
            for (const char* Forma : Meses[Idioma][m]) {
                if (IgualSinMayusculas(Nombre, Forma)) {
                    Mes = m + 1;
                    Idiomas |= static_cast<std::uint8_t>(1 << Idioma);
                }
            }
        }
    }
    return Mes;
}

int DiasDelMes(int Mes, int Anio) {
    static const int Dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Mes == 2 && Anio >= 0)
        return (Anio % 4 == 0 && Anio % 100 != 0) || Anio % 400 == 0 ? 29 : 28;
    return Dias[Mes - 1];
}

} // namespace

std::optional<TMascaraFecha> TMascaraFecha::Leer(const std::string& Mascara) {
    // Longer elements first: YYYY before YY, HH24 before anything of one letter.
    static const std::pair<const char*, TPaso> Nombres[] = {
        {"YYYY", {TElemento::numero, anio, 4, 1, 9999}},
        {"HH24", {TElemento::numero, hora, 2, 0, 23}},
        {"MON", {TElemento::mesNombre, mes, 3, 1, 12}},
        {"YY", {TElemento::numero, otra, 2, 0, 99}},
        // RR reads four digits too, as RRRR.
        {"RR", {TElemento::numero, otra, 4, 0, 9999}},
        {"FF", {TElemento::numero, otra, 9, 0, 0}},
        {"DD", {TElemento::numero, dia, 2, 1, 31}},
        {"MM", {TElemento::numero, mes, 2, 1, 12}},
        {"MI", {TElemento::numero, hora, 2, 0, 59}},
        {"SS", {TElemento::numero, hora, 2, 0, 59}},
    };
    TMascaraFecha Leida;
    for (std::size_t i = 0; i < Mascara.size();) {
        if (Mascara[i] == '"') {
            const std::size_t Cierre = Mascara.find('"', i + 1);
            if (Cierre == std::string::npos)
                return std::nullopt;
            Leida.m_pasos.push_back(
                {TElemento::literal, otra, 0, 0, 0, Mascara.substr(i + 1, Cierre - i - 1)});
            i = Cierre + 1;
            continue;
        }
        if (!EsLetra(Mascara[i]) && !EsDigito(Mascara[i])) {
            if (Leida.m_pasos.empty() || Leida.m_pasos.back().Elemento != TElemento::separador)
                Leida.m_pasos.push_back({TElemento::separador, otra, 0, 0, 0});
            ++i;
            continue;
        }
        bool Hallado = false;
        for (const auto& [Nombre, Paso] : Nombres) {
            if (EmpiezaPor(Mascara, i, Nombre)) {
                Leida.m_pasos.push_back(Paso);
                i += std::strlen(Nombre);
                Hallado = true;
                break;
            }
        }
        if (!Hallado)
            return std::nullopt;
    }
    return Leida;
}

bool TMascaraFecha::Casa(const char* Valor, std::size_t Longitud) const {
    const char* p = Valor;
    const char* Fin = Valor + Longitud;
    while (p < Fin && EsBlanco(*p))
        ++p;
    while (Fin > p && EsBlanco(Fin[-1]))
        --Fin;
    if (p == Fin)
        return true;
    int Partes[partes] = {0, 0, -1, 0, 0};
    for (std::size_t i = 0; i < m_pasos.size(); ++i) {
        const TPaso& Paso = m_pasos[i];
        // The time fields at the end of the mask may be left out of the value.
        if (p == Fin && std::all_of(m_pasos.begin() + i, m_pasos.end(), [](const TPaso& Resto) {
                return Resto.Elemento == TElemento::separador || Resto.Parte == hora;
            }))
            break;
        const char* const Antes = p;
        switch (Paso.Elemento) {
        case TElemento::separador:
            while (p < Fin && EsSeparador[static_cast<unsigned char>(*p)])
                ++p;
            if (p == Antes)
                return false;
            break;
        case TElemento::mesNombre: {
            std::uint8_t Idiomas = 0;
            const std::string_view Nombre = Palabra(p, Fin);
            if (!(Partes[mes] = MesNombrado(Nombre, Idiomas)))
                return false;
            p += Nombre.size();
            break;
        }
        case TElemento::literal:
            if (static_cast<std::size_t>(Fin - p) < Paso.Texto.size() ||
                !IgualSinMayusculas(std::string_view(p, Paso.Texto.size()), Paso.Texto))
                return false;
            p += Paso.Texto.size();
            break;
        case TElemento::numero: {
            const char* const Tope = Fin - p > Paso.Cifras ? p + Paso.Cifras : Fin;
            unsigned Numero = 0;
            for (unsigned Cifra; p < Tope && (Cifra = static_cast<unsigned char>(*p) - '0') < 10;
                 ++p)
                Numero = Numero * 10 + Cifra;
            // A fraction's digits are any.
            if (p == Antes || (Paso.Maximo > 0 && (Numero < Paso.Minimo || Numero > Paso.Maximo)))
                return false;
            Partes[Paso.Parte] = static_cast<int>(Numero);
            break;
        }
        }
    }
    return p == Fin && (Partes[dia] == 0 || Partes[mes] == 0 ||
                        Partes[dia] <= DiasDelMes(Partes[mes], Partes[anio]));
}

namespace {

// Digits from `i` on, at most `Maximo`; how many, their value in `Valor`.
std::size_t Digitos(std::string_view Texto, std::size_t& i, unsigned& Valor,
                    std::size_t Maximo = 9) {
    const std::size_t Inicio = i;
    Valor = 0;
    while (i < Texto.size() && EsDigito(Texto[i]) && i - Inicio < Maximo)
        Valor = Valor * 10 + static_cast<unsigned>(Texto[i++] - '0');
    return i - Inicio;
}

// Punctuation between the parts of a date: one of / - . or a blank, or a comma and a blank.
std::string_view Separador(std::string_view Texto, std::size_t& i) {
    const std::size_t Inicio = i;
    if (i < Texto.size() && std::string_view("/-. ,").find(Texto[i]) != std::string_view::npos)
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
    while (k > 0 && k < Texto.size() &&
           std::string_view("/-. ,").find(Texto[k]) != std::string_view::npos)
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
