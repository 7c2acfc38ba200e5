#include "cli/MascaraFecha.h"

#include <cctype>
#include <cstring>
#include <iterator>

namespace {

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}
bool EsLetra(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

char Mayuscula(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool EmpiezaPor(const std::string& Texto, std::size_t En, const char* Prefijo) {
    const std::size_t n = std::strlen(Prefijo);
    if (Texto.size() - En < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (Mayuscula(Texto[En + i]) != Prefijo[i])
            return false;
    }
    return true;
}

// The month abbreviations of the loader's English and Spanish sessions.
const char* const Meses[][2] = {{"JAN", "ENE"}, {"FEB", "FEB"}, {"MAR", "MAR"}, {"APR", "ABR"},
                                {"MAY", "MAY"}, {"JUN", "JUN"}, {"JUL", "JUL"}, {"AUG", "AGO"},
                                {"SEP", "SEP"}, {"OCT", "OCT"}, {"NOV", "NOV"}, {"DEC", "DIC"}};

int DiasDelMes(int Mes, int Anio) {
    static const int Dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Mes == 2 && Anio >= 0)
        return (Anio % 4 == 0 && Anio % 100 != 0) || Anio % 400 == 0 ? 29 : 28;
    return Dias[Mes - 1];
}

} // namespace

std::optional<TMascaraFecha> TMascaraFecha::Leer(const std::string& Mascara) {
    // Longer elements first: YYYY before YY, HH24 before anything of one letter.
    static const std::pair<const char*, TElemento> Nombres[] = {
        {"YYYY", TElemento::anio4}, {"HH24", TElemento::hora},  {"MON", TElemento::mesNombre},
        {"YY", TElemento::anio2},   {"DD", TElemento::dia},     {"MM", TElemento::mes},
        {"MI", TElemento::minuto},  {"SS", TElemento::segundo},
    };
    TMascaraFecha Leida;
    for (std::size_t i = 0; i < Mascara.size();) {
        const char c = Mascara[i];
        if (!EsLetra(c) && !EsDigito(c)) {
            if (Leida.m_elementos.empty() || Leida.m_elementos.back() != TElemento::separador)
                Leida.m_elementos.push_back(TElemento::separador);
            ++i;
            continue;
        }
        bool Hallado = false;
        for (const auto& [Nombre, Elemento] : Nombres) {
            if (EmpiezaPor(Mascara, i, Nombre)) {
                Leida.m_elementos.push_back(Elemento);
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
    std::size_t i = 0;
    std::size_t Fin = Longitud;
    while (i < Fin && EsBlanco(Valor[i]))
        ++i;
    while (Fin > i && EsBlanco(Valor[Fin - 1]))
        --Fin;
    if (i == Fin)
        return true;
    const auto Numero = [&](std::size_t Cifras, int Minimo, int Maximo, int& Resultado) {
        std::size_t Leidas = 0;
        Resultado = 0;
        while (Leidas < Cifras && i < Fin && EsDigito(Valor[i])) {
            Resultado = Resultado * 10 + (Valor[i++] - '0');
            ++Leidas;
        }
        return Leidas > 0 && Resultado >= Minimo && Resultado <= Maximo;
    };
    int Dia = 0, Mes = 0, Anio = -1, Sobrante = 0;
    for (const TElemento Elemento : m_elementos) {
        bool Bien = true;
        switch (Elemento) {
        case TElemento::dia:
            Bien = Numero(2, 1, 31, Dia);
            break;
        case TElemento::mes:
            Bien = Numero(2, 1, 12, Mes);
            break;
        case TElemento::anio2:
            Bien = Numero(2, 0, 99, Sobrante);
            break;
        case TElemento::anio4:
            Bien = Numero(4, 1, 9999, Anio);
            break;
        case TElemento::hora:
            Bien = Numero(2, 0, 23, Sobrante);
            break;
        case TElemento::minuto:
        case TElemento::segundo:
            Bien = Numero(2, 0, 59, Sobrante);
            break;
        case TElemento::mesNombre: {
            Bien = false;
            for (int m = 0; m < 12 && !Bien && Fin - i >= 3; ++m) {
                for (const char* Nombre : Meses[m]) {
                    if (Mayuscula(Valor[i]) == Nombre[0] && Mayuscula(Valor[i + 1]) == Nombre[1] &&
                        Mayuscula(Valor[i + 2]) == Nombre[2]) {
                        Mes = m + 1;
                        Bien = true;
                    }
                }
            }
            i += Bien ? 3 : 0;
            break;
        }
        case TElemento::separador: {
            const std::size_t Antes = i;
            while (i < Fin && !EsLetra(Valor[i]) && !EsDigito(Valor[i]))
                ++i;
            Bien = i > Antes;
            break;
        }
        }
        if (!Bien)
            return false;
    }
    if (i != Fin)
        return false;
    return Dia == 0 || Mes == 0 || Dia <= DiasDelMes(Mes, Anio);
}
