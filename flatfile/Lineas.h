#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Up to `Tamano` more bytes of the flat file into `Destino`; 0 at its end.
using TLectorPlano = std::function<std::size_t(char* Destino, std::size_t Tamano)>;

// What ended a line of the file.
enum class TFinLinea { lf, crLf, finDeArchivo };

// How many bytes past its end a line LeerLineas hands may be read: the splitting of its fields
// reads whole words.
constexpr std::size_t RellenoLineas = 64;

// Reads the flat file a block at a time and hands each line without its end to
// `Linea(Texto, Longitud, Fin, Truncada)`, at most `Tope` lines, for as long as it returns true.
// Memory does not grow with the file: a line over `LongitudMaxima` bytes is skipped to its end
// and comes empty, truncated.
template <typename TLinea>
void LeerLineas(const TLectorPlano& Leer, std::uintmax_t Tope, std::size_t LongitudMaxima,
                const TLinea& Linea) {
    constexpr std::size_t Tamano = 1 << 16;
    std::vector<char> Bloque(Tamano + RellenoLineas);
    // A line that runs over the end of a block, gathered up to the longest one kept.
    std::string Partida;
    bool Truncada = false;
    std::uintmax_t Lineas = 0;
    bool Seguir = true;
    const auto Entregar = [&](const char* Texto, std::size_t Longitud, TFinLinea Fin) {
        if (Fin == TFinLinea::lf && Longitud > 0 && Texto[Longitud - 1] == '\r') {
            Fin = TFinLinea::crLf;
            --Longitud;
        }
        Seguir = Linea(Texto, Longitud, Fin, Truncada);
        ++Lineas;
    };
    const auto EntregarPartida = [&](TFinLinea Fin) {
        const std::size_t Longitud = Partida.size();
        Partida.append(RellenoLineas, '\0');
        Entregar(Partida.data(), Longitud, Fin);
        Partida.clear();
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
        const std::size_t Leidos = Leer(Bloque.data(), Tamano);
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
                Entregar(p, Truncada ? 0 : Longitud, TFinLinea::lf);
            } else {
                Juntar(p, Longitud);
                EntregarPartida(TFinLinea::lf);
            }
            Truncada = false;
            p = s + 1;
        }
    }
    if ((!Partida.empty() || Truncada) && Quedan())
        EntregarPartida(TFinLinea::finDeArchivo);
}
