#pragma once

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// How the loader splits a record into fields.
struct TPartidoCampos {
    std::optional<char> Terminador = ';'; // without one the record is one field
    bool Comillas = true;                 // OPTIONALLY ENCLOSED BY '"'
};

// One field as the loader reads it.
struct TCampoPlano {
    std::size_t Numero;   // from 0
    std::size_t Longitud; // in bytes, without the enclosure, a doubled quote counting as one
    const char* Valor;    // the value read, or the raw bytes where it was not asked for
    const char* Final;
    bool Entrecomillado;
    bool Sobrante; // something but blanks between the closing quote and the terminator
};

// Where three bytes, the line feed, the field terminator and the quote, stand in a stretch of
// the file: a block as read or a record, classified 64 bytes at a time in one pass over each
// byte for all three. Fields and lines are short; a search per field or line, byte by byte or by
// a call to memchr, costs more than reading their bytes once. A search looks at the masks alone.
class TClasesBytes {
public:
    // The bytes from `Texto`, `Relleno` more readable past its end, their values not minded.
    // Without a terminator none is found.
    void Clasificar(const char* Texto, std::size_t Longitud, std::size_t Relleno,
                    std::optional<char> Terminador) {
        m_texto = Texto;
        m_longitud = Longitud;
        m_terminador = Terminador;
        m_mascaras.resize((Longitud + 63) / 64);
        const TPatrones Patrones(Terminador.value_or('\n'));
        const std::uint64_t ConTerminador = Terminador ? ~std::uint64_t(0) : 0;
        // 64 bytes read whatever the length, those past its end dropped: no branch on the
        // length, which varies from record to record.
        const std::size_t Enteras = std::min(m_mascaras.size(), (Longitud + Relleno) / 64);
        for (std::size_t i = 0; i < Enteras; ++i)
            m_mascaras[i] = De64(Texto + 64 * i, Patrones);
        if (Enteras < m_mascaras.size()) {
            // Fewer than 64 may be read: the last ones are read from a copy.
            char Copia[64] = {};
            std::memcpy(Copia, Texto + 64 * Enteras, Longitud - 64 * Enteras);
            m_mascaras.back() = De64(Copia, Patrones);
        }
        for (TMascaras& m : m_mascaras)
            m.Terminadores &= ConTerminador;
        if (const std::size_t Sobran = Longitud % 64) {
            const std::uint64_t Dentro = (std::uint64_t(1) << Sobran) - 1;
            TMascaras& m = m_mascaras.back();
            m = {m.Saltos & Dentro, m.Terminadores & Dentro, m.Comillas & Dentro};
        }
    }

    // Whether the classes are of the bytes from `Texto` to `Fin` and of `Terminador`.
    bool De(const char* Texto, const char* Fin, std::optional<char> Terminador) const {
        return Texto >= m_texto && Fin <= m_texto + m_longitud && Terminador == m_terminador;
    }

    struct TMascaras {
        std::uint64_t Saltos = 0, Terminadores = 0, Comillas = 0;
    };

    // What a search reads, small enough to be copied where it runs and kept in registers: the
    // stores of whoever takes the fields could otherwise be taken to change it.
    class TVista {
    public:
        TVista(const char* Texto, const TMascaras* Mascaras)
            : m_texto(Texto), m_mascaras(Mascaras) {}

        // The first of each byte from `Desde` on, or `Fin` where there is none before it.
        const char* Salto(const char* Desde, const char* Fin) const {
            return Buscar(Desde, Fin, &TMascaras::Saltos);
        }
        const char* Terminador(const char* Desde, const char* Fin) const {
            return Buscar(Desde, Fin, &TMascaras::Terminadores);
        }
        const char* Comilla(const char* Desde, const char* Fin) const {
            return Buscar(Desde, Fin, &TMascaras::Comillas);
        }

    private:
        const char* Buscar(const char* Desde, const char* Fin,
                           std::uint64_t TMascaras::*Cual) const {
            if (Desde >= Fin)
                return Fin;
            const auto Desplazamiento = static_cast<std::size_t>(Desde - m_texto);
            std::size_t i = Desplazamiento / 64;
            std::uint64_t Quedan = m_mascaras[i].*Cual >> (Desplazamiento % 64);
            while (Quedan == 0) {
                Desde = m_texto + 64 * ++i;
                if (Desde >= Fin)
                    return Fin;
                Quedan = m_mascaras[i].*Cual;
            }
            return std::min(Desde + __builtin_ctzll(Quedan), Fin);
        }

        const char* m_texto;
        const TMascaras* m_mascaras;
    };

    TVista Vista() const { return {m_texto, m_mascaras.data()}; }

private:
    // Each byte looked for, 16 times over.
    struct TPatrones {
        explicit TPatrones(char Terminador)
            : Salto(Repetido('\n')), Terminador(Repetido(Terminador)), Comilla(Repetido('"')) {}
#if defined(__SSE2__)
        // The byte repeated by a multiplication, not by _mm_set1_epi8: that one stores the byte
        // and loads a word from where it stored it, a stall where it runs for every record.
        static __m128i Repetido(char c) {
            return _mm_set1_epi32(static_cast<int>(0x01010101u * static_cast<unsigned char>(c)));
        }
        __m128i Salto, Terminador, Comilla;
#else
        static char Repetido(char c) {
            return c;
        }
        char Salto, Terminador, Comilla;
#endif
    };

    static TMascaras De64(const char* Texto, const TPatrones& Patrones) {
        TMascaras m;
#if defined(__SSE2__)
        const auto Mascara = [](__m128i Bytes, __m128i Patron) {
            return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(Bytes, Patron)));
        };
        for (int Bit = 0; Bit < 64; Bit += 16) {
            const __m128i Bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Texto + Bit));
            m.Saltos |= std::uint64_t(Mascara(Bytes, Patrones.Salto)) << Bit;
            m.Terminadores |= std::uint64_t(Mascara(Bytes, Patrones.Terminador)) << Bit;
            m.Comillas |= std::uint64_t(Mascara(Bytes, Patrones.Comilla)) << Bit;
        }
#else
        for (int Bit = 0; Bit < 64; ++Bit) {
            m.Saltos |= std::uint64_t(Texto[Bit] == Patrones.Salto) << Bit;
            m.Terminadores |= std::uint64_t(Texto[Bit] == Patrones.Terminador) << Bit;
            m.Comillas |= std::uint64_t(Texto[Bit] == Patrones.Comilla) << Bit;
        }
#endif
        return m;
    }

    const char* m_texto = nullptr;
    std::size_t m_longitud = 0;
    std::optional<char> m_terminador;
    std::vector<TMascaras> m_mascaras;
};

// The classes of a record's bytes: `DelBloque`, those of the block it was read in, when they are
// of its bytes and terminator; else its own, classified into `Propias`.
inline const TClasesBytes& ClasesDe(const char* Texto, std::size_t Longitud, std::size_t Relleno,
                                    std::optional<char> Terminador, const TClasesBytes* DelBloque,
                                    TClasesBytes& Propias) {
    if (DelBloque && DelBloque->De(Texto, Texto + Longitud, Terminador))
        return *DelBloque;
    Propias.Clasificar(Texto, Longitud, Relleno, Terminador);
    return Propias;
}

// Splits one record, its bytes classified in `Clases`, into its fields and hands each to
// `Campo`, up to one that returns false where it returns whether to go on; returns how many it
// handed and sets `Abierta` when an enclosure was not closed.
// Oracle Database Utilities, "Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY": with the
// enclosure, blanks before a field are skipped; a field that does not start with the quote runs
// to the terminator (or the record's end); an enclosed one runs to its closing quote, two quotes
// in a row standing for one in the data, and blanks after it up to the terminator are skipped.
// Without the enclosure a field is everything up to the terminator. Where `QuiereValor(Numero)`
// an enclosed value comes as read, gathered into `Valor`; otherwise only its length is right.
template <typename TQuiere, typename TCampo>
std::size_t PartirCampos(const char* Texto, std::size_t Longitud, const TClasesBytes& Clases,
                         const TPartidoCampos& Partido, std::string& Valor, bool& Abierta,
                         const TQuiere& QuiereValor, const TCampo& Campo) {
    const char* const Fin = Texto + Longitud;
    // Copied, so that the stores of `Campo` are not taken to change them.
    const TClasesBytes::TVista Vista = Clases.Vista();
    const bool HayTerminador = Partido.Terminador.has_value();
    const char Terminador = Partido.Terminador.value_or('\0');
    const bool Comillas = Partido.Comillas;
    const auto BuscarTerminador = [&](const char* Desde) {
        return HayTerminador ? Vista.Terminador(Desde, Fin) : Fin;
    };
    const auto EsBlancoSaltable = [&](char c) {
        return EsBlanco(c) && !(HayTerminador && c == Terminador);
    };
    const char* p = Texto;
    std::size_t Numero = 0;
    Abierta = false;
    for (;;) {
        if (Comillas) {
            while (p < Fin && EsBlancoSaltable(*p))
                ++p;
        }
        TCampoPlano Leido{Numero, 0, p, p, false, false};
        if (p < Fin && *p == '"' && Comillas) {
            Valor.clear();
            const bool Guardar = QuiereValor(Numero);
            const auto Anadir = [&](const char* Desde, const char* Hasta) {
                Leido.Longitud += static_cast<std::size_t>(Hasta - Desde);
                if (Guardar)
                    Valor.append(Desde, Hasta);
            };
            Leido.Entrecomillado = true;
            Abierta = true;
            for (++p;;) {
                const char* q = Vista.Comilla(p, Fin);
                Anadir(p, q);
                p = q;
                if (q == Fin)
                    break;
                if (q + 1 < Fin && q[1] == '"') {
                    Anadir(q, q + 1);
                    p = q + 2;
                    continue;
                }
                Abierta = false;
                p = BuscarTerminador(q + 1);
                // Whitespace, a CR among it, may stand between the quote and the terminator.
                for (const char* r = q + 1; r < p; ++r)
                    Leido.Sobrante = Leido.Sobrante || !(EsBlanco(*r) || *r == '\r');
                break;
            }
            Leido.Final = p;
            if (Guardar) {
                Leido.Valor = Valor.data();
                Leido.Final = Leido.Valor + Valor.size();
            }
        } else {
            p = BuscarTerminador(p);
            Leido.Longitud = static_cast<std::size_t>(p - Leido.Valor);
            Leido.Final = p;
        }
        ++Numero;
        if constexpr (std::is_same_v<decltype(Campo(Leido)), bool>) {
            if (!Campo(Leido))
                return Numero;
        } else {
            Campo(Leido);
        }
        if (p >= Fin || Abierta)
            return Numero;
        ++p; // the terminator
    }
}
