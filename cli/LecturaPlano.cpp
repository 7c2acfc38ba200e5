#include "cli/LecturaPlano.h"

#include <vector>

void LeerLineas(const TLectorPlano& Leer, std::uintmax_t Tope, std::size_t LongitudMaxima,
                const TLineaPlano& Linea) {
    std::vector<char> Bloque(1 << 16);
    // A line that runs over the end of a block, gathered up to the longest one kept.
    std::string Partida;
    bool Truncada = false;
    std::uintmax_t Lineas = 0;
    bool Seguir = true;
    const auto Entregar = [&](const char* Texto, std::size_t Longitud, char Fin) {
        if (Fin == '\n' && Longitud > 0 && Texto[Longitud - 1] == '\r') {
            Fin = 'r';
            --Longitud;
        }
        Seguir = Linea(Texto, Longitud, Fin, Truncada);
        ++Lineas;
    };
    const auto Juntar = [&](const char* Texto, std::size_t Longitud) {
        Truncada = Truncada || Partida.size() + Longitud > LongitudMaxima;
        if (Truncada)
            Partida.clear();
        else
            Partida.append(Texto, Longitud);
    };
    const auto Quedan = [&] { return Seguir && Lineas < Tope; };
    while (Quedan()) {
        const std::size_t Leidos = Leer(Bloque.data(), Bloque.size());
        if (Leidos == 0)
            break;
        const char* p = Bloque.data();
        const char* const Fin = p + Leidos;
        while (p < Fin && Quedan()) {
            const void* Salto = std::memchr(p, '\n', static_cast<std::size_t>(Fin - p));
            if (!Salto) {
                Juntar(p, static_cast<std::size_t>(Fin - p));
                break;
            }
            const char* s = static_cast<const char*>(Salto);
            const std::size_t Longitud = static_cast<std::size_t>(s - p);
            if (Partida.empty() && !Truncada) {
                Truncada = Longitud > LongitudMaxima;
                Entregar(p, Truncada ? 0 : Longitud, '\n');
            } else {
                Juntar(p, Longitud);
                Entregar(Partida.data(), Partida.size(), '\n');
                Partida.clear();
            }
            Truncada = false;
            p = s + 1;
        }
    }
    if ((!Partida.empty() || Truncada) && Quedan())
        Entregar(Partida.data(), Partida.size(), '\0');
}
