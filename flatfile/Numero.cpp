#include "flatfile/Numero.h"

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstddef>

namespace {

bool SoloDigitos(std::string_view Texto) {
    return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), EsDigito);
}

// How many groups of digits `Separador` parts `Entera` into, and whether they are thousands: one
// to three digits, then three each; 0 when a group is no digits.
std::size_t Grupos(std::string_view Entera, char Separador, bool& Millares) {
    std::size_t N = 0;
    Millares = true;
    for (;;) {
        const std::size_t En = Entera.find(Separador);
        const std::string_view Grupo = Entera.substr(0, En);
        if (!SoloDigitos(Grupo))
            return 0;
        Millares = Millares && (N == 0 ? Grupo.size() <= 3 : Grupo.size() == 3);
        ++N;
        if (En == std::string_view::npos)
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

} // namespace

TNumero FormaNumero(std::string_view Texto) {
    if (!Texto.empty() && (Texto.front() == '-' || Texto.front() == '+'))
        Texto.remove_prefix(1);
    const std::size_t Coma = Texto.find(',');
    const bool HayComa = Coma != std::string_view::npos;
    const std::size_t Punto = Texto.find('.');
    // A comma before a point, or a second comma, is a thousands comma.
    if (HayComa && ((Punto != std::string_view::npos && Coma < Punto) ||
                    Texto.find(',', Coma + 1) != std::string_view::npos))
        return ComasDeMillar(Texto);
    if (HayComa && !SoloDigitos(Texto.substr(Coma + 1)))
        return TNumero::nada;
    bool Millares = false;
    const std::size_t N = Grupos(Texto.substr(0, Coma), '.', Millares);
    if (N == 0)
        return TNumero::nada;
    if (N == 1 && HayComa) {
        const TNumero Millar = ComasDeMillar(Texto);
        return Millar == TNumero::nada ? TNumero::coma : Millar;
    }
    if (N == 1)
        return TNumero::nada;
    if (HayComa || N > 2)
        return Millares ? TNumero::coma : TNumero::nada;
    return Millares ? TNumero::nada : TNumero::punto;
}
