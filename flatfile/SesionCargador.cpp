#include "flatfile/SesionCargador.h"

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <iterator>

namespace {

// The territories whose decimal character is the comma, of those a Spanish-speaking user meets.
constexpr std::string_view TerritoriosComa[] = {
    "ARGENTINA", "AUSTRIA", "BELGIUM", "BOLIVIA",  "BRAZIL",   "CHILE", "COLOMBIA", "ECUADOR",
    "FRANCE",    "GERMANY", "ITALY",   "PARAGUAY", "PORTUGAL", "SPAIN", "URUGUAY",  "VENEZUELA"};

constexpr std::string_view IdiomasEspanol[] = {"SPANISH", "LATIN AMERICAN SPANISH",
                                               "MEXICAN SPANISH"};

bool Es(std::string_view Nombre, std::string_view Texto) {
    return IgualSinMayusculas(Nombre, Texto);
}

} // namespace

TSesionCargador TSesionCargador::DeNlsLang(std::string_view NlsLang) {
    TSesionCargador Sesion;
    const std::string_view SinJuego = NlsLang.substr(0, NlsLang.find('.'));
    const std::size_t Raya = SinJuego.find('_');
    const std::string_view Idioma = SinJuego.substr(0, Raya);
    const std::string_view Territorio =
        Raya == std::string_view::npos ? std::string_view() : SinJuego.substr(Raya + 1);
    if (std::any_of(std::begin(IdiomasEspanol), std::end(IdiomasEspanol),
                    [&](std::string_view i) { return Es(i, Idioma); }))
        Sesion.Idioma = TIdioma::espanol;
    if (std::any_of(std::begin(TerritoriosComa), std::end(TerritoriosComa),
                    [&](std::string_view t) { return Es(t, Territorio); }))
        Sesion.Decimal = ',';
    return Sesion;
}
