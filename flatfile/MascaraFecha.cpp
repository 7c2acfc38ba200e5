#include "flatfile/MascaraFecha.h"

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Oracle Database Error Messages, the texts the loader's log gives a rejected record.
const char* const NoNumerico =
    "ORA-01858: a non-numeric character was found where a numeric was expected";
const char* const MesNoValido = "ORA-01843: not a valid month";
const char* const DiaFuera = "ORA-01847: day of month must be between 1 and last day of month";
const char* const DiaDelMes = "ORA-01839: date not valid for month specified";
const char* const HoraFuera = "ORA-01850: hour must be between 0 and 23";
const char* const MinutosFuera = "ORA-01851: minutes must be between 0 and 59";
const char* const SegundosFuera = "ORA-01852: seconds must be between 0 and 59";
const char* const LiteralDistinto = "ORA-01861: literal does not match format string";
const char* const SobraValor =
    "ORA-01830: date format picture ends before converting entire input string";
const char* const FaltaValor = "ORA-01840: input value not long enough for date format";
const char* const AnioCero = "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";

int DiasDelMes(int Mes, int Anio) {
    static const int Dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Mes == 2 && Anio > 0)
        return (Anio % 4 == 0 && Anio % 100 != 0) || Anio % 400 == 0 ? 29 : 28;
    return Dias[Mes - 1];
}

} // namespace

const std::string_view Meses[2][12][2] = {
    {{"JANUARY", "JAN"},
     {"FEBRUARY", "FEB"},
     {"MARCH", "MAR"},
     {"APRIL", "APR"},
     {"MAY", "MAY"},
     {"JUNE", "JUN"},
     {"JULY", "JUL"},
     {"AUGUST", "AUG"},
     {"SEPTEMBER", "SEP"},
     {"OCTOBER", "OCT"},
     {"NOVEMBER", "NOV"},
     {"DECEMBER", "DEC"}},
    {{"ENERO", "ENE"},
     {"FEBRERO", "FEB"},
     {"MARZO", "MAR"},
     {"ABRIL", "ABR"},
     {"MAYO", "MAY"},
     {"JUNIO", "JUN"},
     {"JULIO", "JUL"},
     {"AGOSTO", "AGO"},
     {"SEPTIEMBRE", "SEP"},
     {"OCTUBRE", "OCT"},
     {"NOVIEMBRE", "NOV"},
     {"DICIEMBRE", "DIC"}},
};

std::optional<TMascaraFecha> TMascaraFecha::Leer(std::string_view Mascara, bool Timestamp) {
    // Longer elements first: MONTH before MON, YYYY before YY, HH24 before anything else.
    static const std::pair<std::string_view, TElemento> Nombres[] = {
        {"MONTH", TElemento::mes}, {"YYYY", TElemento::yyyy}, {"RRRR", TElemento::rrrr},
        {"HH24", TElemento::hh24}, {"MON", TElemento::mes},   {"YY", TElemento::yy},
        {"RR", TElemento::rr},     {"DD", TElemento::dd},     {"MM", TElemento::mm},
        {"MI", TElemento::mi},     {"SS", TElemento::ss},     {"FF", TElemento::ff},
    };
    static const std::uint8_t Cifras[] = {2, 2, 0, 4, 2, 2, 4, 2, 2, 2, 9};
    TMascaraFecha Leida;
    for (std::size_t i = 0; i < Mascara.size();) {
        const char c = Mascara[i];
        if (c == '"') {
            const std::size_t Cierre = Mascara.find('"', i + 1);
            if (Cierre == std::string_view::npos)
                return std::nullopt;
            Leida.m_pasos.push_back(
                {TElemento::literal, 0, std::string(Mascara.substr(i + 1, Cierre - i - 1))});
            i = Cierre + 1;
            continue;
        }
        if (!EsLetra(c) && !EsDigito(c)) {
            Leida.m_pasos.push_back({TElemento::puntuacion});
            ++i;
            continue;
        }
        const auto Nombre =
            std::find_if(std::begin(Nombres), std::end(Nombres), [&](const auto& n) {
                return IgualSinMayusculas(Mascara.substr(i, n.first.size()), n.first);
            });
        if (Nombre == std::end(Nombres))
            return std::nullopt;
        TPaso Paso{Nombre->second, Cifras[static_cast<int>(Nombre->second)]};
        i += Nombre->first.size();
        if (Paso.Elemento == TElemento::ff) {
            // Fractions of a second: a DATE holds none.
            if (!Timestamp)
                return std::nullopt;
            if (i < Mascara.size() && Mascara[i] >= '1' && Mascara[i] <= '9')
                Paso.Cifras = static_cast<std::uint8_t>(Mascara[i++] - '0');
        }
        Leida.m_pasos.push_back(Paso);
    }
    for (std::size_t i = 0; i < Leida.m_pasos.size(); ++i) {
        const TElemento Elemento = Leida.m_pasos[i].Elemento;
        if (Elemento != TElemento::puntuacion &&
            (Elemento < TElemento::hh24 || Elemento > TElemento::ff))
            Leida.m_soloTiempoDesde = i + 1;
    }
    return Leida;
}

// Oracle Database SQL Language Reference, "Format Models": "String-to-Date Conversion Rules"
// (punctuation may be left out of the value where the numbers are written in full, any character
// but a letter or a digit matches the mask's punctuation, the time fields at the end of the mask
// may be left out) and "Oracle Format Matching" (MM also reads MON and MONTH, MON and MONTH each
// read the other, YY reads YYYY, RR reads RRRR). Blanks around the value and before an element
// are skipped, as the conversion skips leading blanks.
const char* TMascaraFecha::Error(std::string_view Valor, const TSesionCargador& Sesion) const {
    Valor = SinBlancos(Valor);
    if (Valor.empty())
        return nullptr;
    const char* p = Valor.data();
    const char* const Fin = p + Valor.size();
    int Dia = 0, Mes = 0, Anio = 0;
    const auto LeerMes = [&]() -> bool {
        for (int m = 0; m < 12; ++m) {
            for (std::string_view Nombre : Meses[static_cast<int>(Sesion.Idioma)][m]) {
                const std::size_t n = Nombre.size();
                if (static_cast<std::size_t>(Fin - p) >= n && IgualSinMayusculas({p, n}, Nombre) &&
                    !(p + n < Fin && EsLetra(p[n]))) {
                    p += n;
                    Mes = m + 1;
                    return true;
                }
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < m_pasos.size(); ++i) {
        const TPaso& Paso = m_pasos[i];
        while (p < Fin && EsBlanco(*p))
            ++p;
        if (p == Fin) {
            if (i >= m_soloTiempoDesde)
                break;
            return FaltaValor;
        }
        switch (Paso.Elemento) {
        case TElemento::puntuacion:
            if (!EsLetra(*p) && !EsDigito(*p))
                ++p;
            continue;
        case TElemento::literal:
            if (!IgualSinMayusculas(
                    {p, std::min(Paso.Literal.size(), static_cast<std::size_t>(Fin - p))},
                    Paso.Literal))
                return LiteralDistinto;
            p += Paso.Literal.size();
            continue;
        case TElemento::mes:
            if (!LeerMes())
                return MesNoValido;
            continue;
        default:
            break;
        }
        if (Paso.Elemento == TElemento::mm && EsLetra(*p)) {
            if (!LeerMes())
                return MesNoValido;
            continue;
        }
        const char* const Desde = p;
        // YY and RR read a year written in full as well.
        const bool Ancho = (Paso.Elemento == TElemento::yy || Paso.Elemento == TElemento::rr) &&
                           Fin - p >= 4 && std::all_of(p, p + 4, EsDigito);
        const char* const Tope = p + std::min<std::ptrdiff_t>(Fin - p, Ancho ? 4 : Paso.Cifras);
        long Numero = 0;
        for (; p < Tope && EsDigito(*p); ++p)
            Numero = Numero * 10 + (*p - '0');
        if (p == Desde)
            return NoNumerico;
        switch (Paso.Elemento) {
        case TElemento::dd:
            if (Numero < 1 || Numero > 31)
                return DiaFuera;
            Dia = static_cast<int>(Numero);
            break;
        case TElemento::mm:
            if (Numero < 1 || Numero > 12)
                return MesNoValido;
            Mes = static_cast<int>(Numero);
            break;
        case TElemento::yyyy:
        case TElemento::rrrr:
        case TElemento::yy:
        case TElemento::rr: {
            // A year of two digits is in this century or the last, as RR or YY place it.
            const bool DosCifras = p - Desde <= 2 && (Paso.Elemento == TElemento::yy ||
                                                      Paso.Elemento == TElemento::rr);
            if (Numero == 0 && !DosCifras)
                return AnioCero;
            Anio = static_cast<int>(DosCifras ? 2000 + Numero : Numero);
        } break;
        case TElemento::hh24:
            if (Numero > 23)
                return HoraFuera;
            break;
        case TElemento::mi:
            if (Numero > 59)
                return MinutosFuera;
            break;
        case TElemento::ss:
            if (Numero > 59)
                return SegundosFuera;
            break;
        default:
            break;
        }
    }
    while (p < Fin && EsBlanco(*p))
        ++p;
    if (p < Fin)
        return SobraValor;
    if (Dia > 0 && Mes > 0 && Dia > DiasDelMes(Mes, Anio))
        return DiaDelMes;
    return nullptr;
}

const char* TFechasLeidas::Error(std::string_view Valor) {
    const std::size_t n = Valor.size();
    if (n > Largas)
        return m_mascara.Error(Valor, m_sesion);
    // The value's bytes as two words, the same value always the same two: from its two ends,
    // overlapping where it is short of 16 bytes, nothing read past it.
    const char* p = Valor.data();
    std::uint64_t a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t x, y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[n / 2]) << 8 |
            static_cast<unsigned char>(p[n - 1]) << 16;
    }
    const std::uint64_t Hash = ((a ^ (b * 0x9E3779B97F4A7C15u) ^ n) * 0xC2B2AE3D27D4EB4Fu) >> 53;
    // Two places for each hash, the newest value in the first: values that share one do not
    // take each other's place every time.
    TLeida& Primera = m_leidas[Hash / 2 * 2 % Plazas];
    TLeida& Segunda = m_leidas[Hash / 2 * 2 % Plazas + 1];
    const auto Es = [&](const TLeida& Leida) {
        return Leida.Largo == n && Leida.Bytes[0] == a && Leida.Bytes[1] == b;
    };
    if (Es(Primera))
        return Primera.Error;
    if (Es(Segunda))
        return Segunda.Error;
    Segunda = Primera;
    Primera = {{a, b}, n, m_mascara.Error(Valor, m_sesion)};
    return Primera.Error;
}
