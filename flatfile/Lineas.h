#pragma once

#include "flatfile/Campos.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Up to `Tamano` more bytes of the flat file into `Destino`; 0 at its end.
using TLectorPlano = std::function<std::size_t(char* Destino, std::size_t Tamano)>;

// What ended a line of the file.
enum class TFinLinea { lf, crLf, finDeArchivo };

// How many bytes past its end a line LeerLineas hands may be read: checks of its fields read
// whole words.
constexpr std::size_t RellenoLineas = 64;

// Just past the last line feed from `Texto` to `Fin`, or `Texto` where there is none: looked for
// from the end, 16 bytes at a time.
inline const char* TrasUltimoSalto(const char* Texto, const char* Fin) {
    const char* q = Fin;
#if defined(__SSE2__)
    const __m128i Salto = _mm_set1_epi8('\n');
    for (; q - Texto >= 16; q -= 16) {
        const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q - 16));
        if (const auto Saltos =
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(Bytes, Salto))))
            return q - 16 + (32 - __builtin_clz(Saltos));
    }
#endif
    for (; q > Texto; --q) {
        if (q[-1] == '\n')
            return q;
    }
    return Texto;
}

// Reads the flat file a block at a time and hands each line without its end to
// `Linea(Texto, Longitud, Fin, Truncada, Clases)`, at most `Tope` lines, for as long as it
// returns true. `Clases` are of the line's bytes, classified by `Terminador` as it stood when
// they were read: it may be settled while the file is read. Memory does not grow with the file:
// a line over `LongitudMaxima` bytes is skipped to its end and comes empty, truncated.
template <typename TLinea>
void LeerLineas(const TLectorPlano& Leer, std::uintmax_t Tope, std::size_t LongitudMaxima,
                const std::optional<char>& Terminador, const TLinea& Linea) {
    constexpr std::size_t Tamano = 1 << 16;
    std::vector<char> Bloque(Tamano + RellenoLineas);
    TClasesBytes Clases;
    // A line that runs over the end of a block, gathered up to the longest one kept.
    std::string Partida;
    TClasesBytes ClasesPartida;
    bool Truncada = false;
    std::uintmax_t Lineas = 0;
    bool Seguir = true;
    const auto Entregar = [&](const char* Texto, std::size_t Longitud, TFinLinea Fin,
                              const TClasesBytes& De) {
        if (Fin == TFinLinea::lf && Longitud > 0 && Texto[Longitud - 1] == '\r') {
            Fin = TFinLinea::crLf;
            --Longitud;
        }
        Seguir = Linea(Texto, Longitud, Fin, Truncada, De);
        ++Lineas;
    };
    const auto EntregarPartida = [&](TFinLinea Fin) {
        const std::size_t Longitud = Partida.size();
        Partida.append(RellenoLineas, '\0');
        ClasesPartida.Clasificar(Partida.data(), Longitud, RellenoLineas, Terminador);
        Entregar(Partida.data(), Longitud, Fin, ClasesPartida);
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
        // The bytes after the block's last line end are of a line a later block ends: they are
        // gathered, not classified, so that those of a long line are classified once.
        const char* const Hasta = TrasUltimoSalto(p, Fin);
        Clases.Clasificar(p, static_cast<std::size_t>(Hasta - p), RellenoLineas, Terminador);
        const TClasesBytes::TVista Vista = Clases.Vista();
        while (p < Fin && Quedan()) {
            const char* const s = Vista.Salto(p, Hasta);
            if (s == Hasta) {
                Juntar(p, static_cast<std::size_t>(Fin - p));
                break;
            }
            const std::size_t Longitud = static_cast<std::size_t>(s - p);
            if (Partida.empty() && !Truncada) {
                Truncada = Longitud > LongitudMaxima;
                Entregar(p, Truncada ? 0 : Longitud, TFinLinea::lf, Clases);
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
