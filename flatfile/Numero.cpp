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
