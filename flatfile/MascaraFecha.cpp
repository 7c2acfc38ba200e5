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

// The month abbreviations of the loader's English and Spanish sessions.
const char* const Meses[][2] = {{"JAN", "ENE"}, {"FEB", "FEB"}, {"MAR", "MAR"}, {"APR", "ABR"},
                                {"MAY", "MAY"}, {"JUN", "JUN"}, {"JUL", "JUL"}, {"AUG", "AGO"},
                                {"SEP", "SEP"}, {"OCT", "OCT"}, {"NOV", "NOV"}, {"DEC", "DIC"}};

// The month of the abbreviation at `Valor`, or 0.
int MesNombrado(const char* Valor) {
    for (int m = 0; m < 12; ++m) {
        for (const char* Nombre : Meses[m]) {
            if (IgualSinMayusculas(std::string_view(Valor, 3), Nombre))
                return m + 1;
        }
    }
    return 0;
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
        {"DD", {TElemento::numero, dia, 2, 1, 31}},
        {"MM", {TElemento::numero, mes, 2, 1, 12}},
        {"MI", {TElemento::numero, hora, 2, 0, 59}},
        {"SS", {TElemento::numero, hora, 2, 0, 59}},
    };
    TMascaraFecha Leida;
    for (std::size_t i = 0; i < Mascara.size();) {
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
        case TElemento::mesNombre:
            if (Fin - p < 3 || !(Partes[mes] = MesNombrado(p)))
                return false;
            p += 3;
            break;
        case TElemento::numero: {
            const char* const Tope = Fin - p > Paso.Cifras ? p + Paso.Cifras : Fin;
            unsigned Numero = 0;
            for (unsigned Cifra; p < Tope && (Cifra = static_cast<unsigned char>(*p) - '0') < 10;
                 ++p)
                Numero = Numero * 10 + Cifra;
            if (p == Antes || Numero < Paso.Minimo || Numero > Paso.Maximo)
                return false;
            Partes[Paso.Parte] = static_cast<int>(Numero);
            break;
        }
        }
    }
    return p == Fin && (Partes[dia] == 0 || Partes[mes] == 0 ||
                        Partes[dia] <= DiasDelMes(Partes[mes], Partes[anio]));
}
