#include "flatfile/Numero.h"

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstddef>

namespace {

bool SoloDigitos(std::string_view Texto) {
    return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), EsDigito);
}

} // namespace

TNumero FormaNumero(std::string_view Texto) {
    if (!Texto.empty() && (Texto.front() == '-' || Texto.front() == '+'))
        Texto.remove_prefix(1);
    const std::size_t Coma = Texto.find(',');
    const bool HayComa = Coma != std::string_view::npos;
    if (HayComa && !SoloDigitos(Texto.substr(Coma + 1)))
        return TNumero::nada;
    // The groups of digits between the dots, counted as they are read: no value is kept.
    std::size_t Grupos = 0;
    bool Millares = true;
    for (std::string_view Entera = Texto.substr(0, Coma);;) {
        const std::size_t Punto = Entera.find('.');
        const std::string_view Grupo = Entera.substr(0, Punto);
        if (!SoloDigitos(Grupo))
            return TNumero::nada;
        Millares = Millares && (Grupos == 0 ? Grupo.size() <= 3 : Grupo.size() == 3);
        ++Grupos;
        if (Punto == std::string_view::npos)
            break;
        Entera.remove_prefix(Punto + 1);
    }
    if (Grupos == 1)
        return HayComa ? TNumero::coma : TNumero::nada;
    if (HayComa || Grupos > 2)
        return Millares ? TNumero::coma : TNumero::nada;
    return Millares ? TNumero::nada : TNumero::punto;
}

namespace {

const char* const NumeroNoValido = "ORA-01722: invalid number";

// Digits from `i`, how many.
std::size_t Cifras(std::string_view Texto, std::size_t& i) {
    const std::size_t Desde = i;
    while (i < Texto.size() && EsDigito(Texto[i]))
        ++i;
    return i - Desde;
}

// Oracle Database SQL Language Reference, "Implicit Data Conversion" and "Numeric Literals": a
// sign, digits with one decimal character of the session, an exponent.
bool EsNumeroImplicito(std::string_view Texto, char Decimal) {
    std::size_t i = 0;
    if (i < Texto.size() && (Texto[i] == '+' || Texto[i] == '-'))
        ++i;
    std::size_t Digitos = Cifras(Texto, i);
    if (i < Texto.size() && Texto[i] == Decimal) {
        ++i;
        Digitos += Cifras(Texto, i);
    }
    if (Digitos == 0)
        return false;
    if (i < Texto.size() && (Texto[i] == 'e' || Texto[i] == 'E')) {
        ++i;
        if (i < Texto.size() && (Texto[i] == '+' || Texto[i] == '-'))
            ++i;
        if (Cifras(Texto, i) == 0)
            return false;
    }
    return i == Texto.size();
}

// TO_NUMBER(REPLACE(value, '.'), model, 'NLS_NUMERIC_CHARACTERS='',.'''): the dots dropped, a
// minus sign, at most as many digits before and after the comma as the model's 9s around its D.
bool CasaModelo(std::string_view Texto, std::string_view Modelo) {
    std::string SinPuntos;
    for (char c : Texto) {
        if (c != '.')
            SinPuntos += c;
    }
    const std::size_t D = Modelo.find_first_of("Dd");
    const std::size_t Enteras = std::count(
        Modelo.begin(), Modelo.begin() + static_cast<long>(std::min(D, Modelo.size())), '9');
    const std::size_t Decimales =
        D == std::string_view::npos
            ? 0
            : std::count(Modelo.begin() + static_cast<long>(D), Modelo.end(), '9');
    const std::string_view v = SinBlancos(SinPuntos);
    std::size_t i = 0;
    if (i < v.size() && v[i] == '-')
        ++i;
    const std::size_t E = Cifras(v, i);
    std::size_t F = 0;
    if (i < v.size() && v[i] == ',') {
        ++i;
        F = Cifras(v, i);
    }
    return i == v.size() && E + F > 0 && E <= Enteras && F <= Decimales;
}

} // namespace

const char* ErrorNumero(std::string_view Texto, const TReglaNumero& Regla,
                        const TSesionCargador& Sesion) {
    Texto = SinBlancos(Texto);
    if (Texto.empty())
        return nullptr;
    const bool Vale = Regla.ModeloComaDecimal.empty() ? EsNumeroImplicito(Texto, Sesion.Decimal)
                                                      : CasaModelo(Texto, Regla.ModeloComaDecimal);
    return Vale ? nullptr : NumeroNoValido;
}
