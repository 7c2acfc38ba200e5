#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// Up to `Tamano` more bytes of the flat file into `Destino`; 0 at its end.
using TLectorPlano = std::function<std::size_t(char* Destino, std::size_t Tamano)>;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the word search takes the lowest byte for the first");
// The first `c` from `Desde`, or `Hasta`. Eight bytes at a time: fields are short, and a call to
// memchr costs more than it saves on them. In a word XORed with the byte repeated,
// (x - 0x01..) & ~x & 0x80.. flags the zero bytes, the lowest flag always a true one (a borrow
// only runs upwards from it).
inline const char* BuscarByte(const char* Desde, const char* Hasta, char c) {
    constexpr std::uint64_t Unos = 0x0101010101010101u;
    const std::uint64_t Patron = Unos * static_cast<unsigned char>(c);
    for (; Hasta - Desde >= 8; Desde += 8) {
        std::uint64_t Palabra;
        std::memcpy(&Palabra, Desde, 8);
        const std::uint64_t x = Palabra ^ Patron;
        const std::uint64_t Ceros = (x - Unos) & ~x & (Unos << 7);
        if (Ceros)
            return Desde + (__builtin_ctzll(Ceros) >> 3);
    }
    while (Desde < Hasta && *Desde != c)
        ++Desde;
    return Desde;
}

// What ended a line of the file.
enum class TFinLinea { lf, crLf, finDeArchivo };

// Reads the flat file a block at a time and hands each line without its end to
// `Linea(Texto, Longitud, Fin, Truncada)`, at most `Tope` lines, for as long as it returns true.
// Memory does not grow with the file: a line over `LongitudMaxima` bytes is skipped to its end
// and comes empty, truncated.
template <typename TLinea>
void LeerLineas(const TLectorPlano& Leer, std::uintmax_t Tope, std::size_t LongitudMaxima,
                const TLinea& Linea) {
    std::vector<char> Bloque(1 << 16);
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
                Entregar(p, Truncada ? 0 : Longitud, TFinLinea::lf);
            } else {
                Juntar(p, Longitud);
                Entregar(Partida.data(), Partida.size(), TFinLinea::lf);
                Partida.clear();
            }
            Truncada = false;
            p = s + 1;
        }
    }
    if ((!Partida.empty() || Truncada) && Quedan())
        Entregar(Partida.data(), Partida.size(), TFinLinea::finDeArchivo);
}
