#include "flatfile/Numero.h"

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

bool SoloDigitos(std::string_view Texto) {
    // Every byte looked at, without a branch on each: the values are short.
    bool Digitos = !Texto.empty();
    for (const char c : Texto)
        Digitos &= EsDigito(c);
    return Digitos;
}

// How many groups of digits `Separador` parts `Entera` into, and whether they are thousands: one
// to three digits, then three each; 0 when a group is no digits.
std::size_t Grupos(std::string_view Entera, char Separador, bool& Millares) {
    std::size_t N = 0;
    Millares = true;
    for (;;) {
        // Searched by hand: the groups are a few bytes, shorter than a call to memchr is worth.
        std::size_t En = 0;
        while (En < Entera.size() && Entera[En] != Separador)
            ++En;
        const std::string_view Grupo = Entera.substr(0, En);
        if (!SoloDigitos(Grupo))
            return 0;
        Millares = Millares && (N == 0 ? Grupo.size() <= 3 : Grupo.size() == 3);
        ++N;
        if (En == Entera.size())
            return N;
        Entera.remove_prefix(En + 1);
    }
}

// Commas between thousands, maybe a decimal point after them.
TNumero ComasDeMillar(std::string_view Texto) {
    const std::size_t Punto = Texto.find('.');
    if (Punto != std::string_view::npos && !SoloDigitos(Texto.substr(Punto + 1)))
        return TNumero::nada;
    bool Millares = false;
    const std::size_t N = Grupos(Texto.substr(0, Punto), ',', Millares);
    // Nobody writes 0,750 for seven hundred and fifty.
    if (N < 2 || !Millares || Texto.front() == '0')
        return TNumero::nada;
    return N == 2 && Punto == std::string_view::npos ? TNumero::comaOMillares
                                                     : TNumero::millaresComa;
}

// The shape of `Texto`, at most 16 bytes with 16 readable, where it is digits alone, maybe after
// a sign, or one comma or point with digits on both sides and other than three after it, which
// might be thousands; nothing for the others.
std::optional<TNumero> FormaSencilla(std::string_view Texto) {
    const std::size_t Signo = !Texto.empty() && (Texto.front() == '-' || Texto.front() == '+');
    const std::uint32_t Dentro =
        ((std::uint32_t(1) << Texto.size()) - 1) & ~((std::uint32_t(1) << Signo) - 1);
    const std::uint32_t Otros = Dentro & ~CifrasEn(Texto.data());
    if (Dentro == 0 || (Otros & (Otros - 1)) != 0)
        return std::nullopt;
    if (Otros == 0)
        return TNumero::nada;
    const auto En = static_cast<std::size_t>(__builtin_ctz(Otros));
    const std::size_t Despues = Texto.size() - En - 1;
    if (En == Signo || Despues == 0 || Despues == 3)
        return std::nullopt;
    if (Texto[En] == ',')
        return TNumero::coma;
    if (Texto[En] == '.')
        return TNumero::punto;
    return std::nullopt;
}

} // namespace

TNumero FormaNumero(std::string_view Texto, std::size_t Relleno) {
    if (Relleno >= 16 && Texto.size() <= 16) {
        if (const std::optional<TNumero> Forma = FormaSencilla(Texto))
            return *Forma;
    }
    if (!Texto.empty() && (Texto.front() == '-' || Texto.front() == '+'))
        Texto.remove_prefix(1);
    // One pass for the first comma, the first point and a second comma: this runs for every
    // value of every number column.
    std::size_t Coma = std::string_view::npos, Punto = std::string_view::npos;
    bool DosComas = false;
    bool Otro = Texto.empty(); // a byte but a digit, a comma or a point: no shape reads it
    for (std::size_t i = 0; i < Texto.size(); ++i) {
        if (Texto[i] == ',') {
            DosComas = DosComas || Coma != std::string_view::npos;
            Coma = std::min(Coma, i);
        } else if (Texto[i] == '.') {
            Punto = std::min(Punto, i);
        } else {
            Otro |= !EsDigito(Texto[i]);
        }
    }
    // Digits alone say nothing.
    if (Otro || (Coma == std::string_view::npos && Punto == std::string_view::npos))
        return TNumero::nada;
    const bool HayComa = Coma != std::string_view::npos;
    // A comma before a point, or a second comma, is a thousands comma.
    if (HayComa && (DosComas || (Punto != std::string_view::npos && Coma < Punto)))
        return ComasDeMillar(Texto);
    if (HayComa && !SoloDigitos(Texto.substr(Coma + 1)))
        return TNumero::nada;
    bool Millares = false;
    const std::size_t N = Grupos(Texto.substr(0, Coma), '.', Millares);
    if (N == 0)
        return TNumero::nada;
    if (N == 1 && HayComa) {
        // Three digits after one comma, one to three before it, may be thousands.
        const bool Tres = Texto.size() - Coma == 4 && Coma <= 3;
        return Tres && ComasDeMillar(Texto) != TNumero::nada ? TNumero::comaOMillares
                                                             : TNumero::coma;
    }
    if (N == 1)
        return TNumero::nada;
    if (HayComa || N > 2)
        return Millares ? TNumero::coma : TNumero::nada;
    return Millares ? TNumero::nada : TNumero::punto;
}

namespace {

const char* const NumeroNoValido = "ORA-01722: invalid number";

// Digits from `p`, how many.
std::size_t Cifras(const char*& p, const char* Fin) {
    const char* const Desde = p;
    while (p < Fin && EsDigito(*p))
        ++p;
    return static_cast<std::size_t>(p - Desde);
}

// Oracle Database SQL Language Reference, "Implicit Data Conversion" and "Numeric Literals": a
// sign, digits with one decimal character of the session, an exponent.
bool EsNumeroImplicito(const char* p, const char* Fin, char Decimal) {
    if (p < Fin && (*p == '+' || *p == '-'))
        ++p;
    std::size_t Digitos = Cifras(p, Fin);
    if (p < Fin && *p == Decimal) {
        ++p;
        Digitos += Cifras(p, Fin);
    }
    if (Digitos == 0)
        return false;
    if (p < Fin && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < Fin && (*p == '+' || *p == '-'))
            ++p;
        if (Cifras(p, Fin) == 0)
            return false;
    }
    return p == Fin;
}

// Digits from `p`, how many; where `Quitar`, the separators `Quitado` among them dropped.
std::size_t CifrasSin(const char*& p, const char* Fin, bool Quitar, char Quitado) {
    std::size_t N = 0;
    for (; p < Fin && (EsDigito(*p) || (Quitar && *p == Quitado)); ++p)
        N += EsDigito(*p);
    return N;
}

// Whether the control file's REGEXP_LIKE(value, '^ *-?[0-9]{1,3}([.][0-9]{3})+(,[0-9]*)? *$')
// holds: the dots group thousands, and only then does its REPLACE drop them.
bool AgrupaMillares(std::string_view Texto) {
    const char* p = Texto.data();
    const char* const Fin = p + Texto.size();
    const auto Espacios = [&] {
        while (p < Fin && *p == ' ')
            ++p;
    };
    Espacios();
    if (p < Fin && *p == '-')
        ++p;
    const std::size_t Primeras = Cifras(p, Fin);
    if (Primeras < 1 || Primeras > 3)
        return false;
    std::size_t Grupos = 0;
    for (; p < Fin && *p == '.'; ++Grupos) {
        const char* const Grupo = ++p;
        if (Cifras(p, Fin) < 3)
            return false;
        p = Grupo + 3;
    }
    if (Grupos == 0)
        return false;
    if (p < Fin && *p == ',') {
        ++p;
        Cifras(p, Fin);
    }
    Espacios();
    return p == Fin;
}

} // namespace

TConversionNumero::TConversionNumero(const TReglaNumero& Regla, const TSesionCargador& Sesion)
    : m_lectura(!Regla.ModeloComaDecimal.empty()    ? TLectura::comaDecimal
                : !Regla.ModeloMillaresComa.empty() ? TLectura::millaresComa
                                                    : TLectura::propia),
      m_decimal(Sesion.Decimal) {
    const std::string_view Modelo =
        m_lectura == TLectura::comaDecimal ? Regla.ModeloComaDecimal : Regla.ModeloMillaresComa;
    const auto D = static_cast<long>(std::min(Modelo.find_first_of("Dd"), Modelo.size()));
    m_enteras = static_cast<std::size_t>(std::count(Modelo.begin(), Modelo.begin() + D, '9'));
    m_decimales = static_cast<std::size_t>(std::count(Modelo.begin() + D, Modelo.end(), '9'));
}

// With a model, as the control file writes it: a decimal comma reads
// TO_NUMBER(CASE WHEN the dots group thousands THEN REPLACE(value, '.') ELSE value END, model,
// 'NLS_NUMERIC_CHARACTERS='',.'''), thousands commas TO_NUMBER(REPLACE(value, ','), model,
// 'NLS_NUMERIC_CHARACTERS=''.,'''): the separator dropped, a minus sign, at most as many digits
// before and after the decimal character as the model's 9s around its D. A value of separators
// alone is an empty string once they are dropped, a null.
const char* TConversionNumero::ErrorLeido(std::string_view Texto) const {
    const bool ComaDecimal = m_lectura == TLectura::comaDecimal;
    const bool Quitar =
        m_lectura == TLectura::millaresComa || (ComaDecimal && AgrupaMillares(Texto));
    Texto = SinBlancos(Texto);
    if (Texto.empty())
        return nullptr;
    const char* p = Texto.data();
    const char* Fin = p + Texto.size();
    if (m_lectura == TLectura::propia)
        return EsNumeroImplicito(p, Fin, m_decimal) ? nullptr : NumeroNoValido;
    const char Decimal = ComaDecimal ? ',' : '.';
    // A separator not dropped stops the digits.
    const char Quitado = ComaDecimal ? '.' : ',';
    // Separators and blanks around the value are blanks around it once the separators go.
    const auto Suelto = [&](char c) { return (Quitar && c == Quitado) || EsBlanco(c); };
    while (p < Fin && Suelto(*p))
        ++p;
    while (Fin > p && Suelto(Fin[-1]))
        --Fin;
    if (p == Fin)
        return nullptr;
    if (*p == '-')
        ++p;
    const std::size_t E = CifrasSin(p, Fin, Quitar, Quitado);
    std::size_t F = 0;
    if (p < Fin && *p == Decimal) {
        ++p;
        F = CifrasSin(p, Fin, Quitar, Quitado);
    }
    const bool Vale = p == Fin && E + F > 0 && E <= m_enteras && F <= m_decimales;
    return Vale ? nullptr : NumeroNoValido;
}

const char* ErrorNumero(std::string_view Texto, const TReglaNumero& Regla,
                        const TSesionCargador& Sesion) {
    return TConversionNumero(Regla, Sesion).Error(Texto);
}
