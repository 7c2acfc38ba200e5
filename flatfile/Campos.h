#pragma once

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// How the loader splits a record into fields.
struct TPartidoCampos {
    bool HayTerminador = true; // without one the record is one field
    char Terminador = ';';
    bool Comillas = true; // OPTIONALLY ENCLOSED BY '"'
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

// Where in a record two bytes, the terminator and the quote, stand: looked for 64 bytes at a
// time, one pass over each byte for both. Fields are short; a search per field, byte by byte or
// by a call to memchr, costs more than reading their bytes once. Searches only go forwards.
class TMapaCampos {
public:
    // `Relleno`: how many bytes past `Fin` may be read, their values not minded.
    TMapaCampos(const char* Texto, const char* Fin, std::size_t Relleno, char Terminador)
        : m_texto(Texto), m_fin(Fin), m_legible(Fin + Relleno), m_hasta(Texto),
          m_terminador(Terminador) {}

    // The first terminator from `Desde` on, or the end.
    const char* Terminador(const char* Desde) { return Buscar(Desde, &TMascaras::Terminadores); }
    // The first quote from `Desde` on, or the end.
    const char* Comilla(const char* Desde) { return Buscar(Desde, &TMascaras::Comillas); }

private:
    struct TMascaras {
        std::uint64_t Terminadores = 0, Comillas = 0;
    };

    const char* Buscar(const char* Desde, std::uint64_t TMascaras::*Cual) {
        for (; Desde < m_fin; Desde = m_hasta) {
            if (Desde >= m_hasta)
                Cargar(Desde);
            if (const std::uint64_t Quedan = m_mascaras.*Cual >> (Desde - m_base))
                return Desde + __builtin_ctzll(Quedan);
        }
        return m_fin;
    }

    void Cargar(const char* Desde) {
        m_base = Desde;
        const std::ptrdiff_t Largo = std::min<std::ptrdiff_t>(64, m_fin - Desde);
        m_hasta = Desde + Largo;
        if (m_legible - Desde < 64) {
            m_mascaras = CercaDelFin(m_texto, m_fin, Desde, Largo, m_terminador);
            return;
        }
        // 64 bytes read whatever the record's length, those past its end dropped: no branch on
        // the length, which varies from record to record.
        std::uint64_t Terminadores = 0, Comillas = 0;
        for (int Bit = 0; Bit < 64; Bit += 16) {
            Terminadores |= std::uint64_t(IgualesA(Desde + Bit, m_terminador)) << Bit;
            Comillas |= std::uint64_t(IgualesA(Desde + Bit, '"')) << Bit;
        }
        const std::uint64_t Dentro =
            Largo == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << Largo) - 1;
        m_mascaras = {Terminadores & Dentro, Comillas & Dentro};
    }

    // Where fewer than 64 bytes may be read: the last ones read as the 16 the record ends with
    // where it has that many, so that nothing past what may be read is.
    // Static, so that the map's address is not taken and it stays in registers.
    [[gnu::noinline]] static TMascaras CercaDelFin(const char* Texto, const char* Fin,
                                                   const char* Desde, std::ptrdiff_t Largo,
                                                   char Terminador) {
        TMascaras Mascaras;
        const auto Anadir = [&](const char* Bytes, int Sobran, int Bit, std::uint32_t Validos) {
            Mascaras.Terminadores |=
                std::uint64_t((IgualesA(Bytes, Terminador) >> Sobran) & Validos) << Bit;
            Mascaras.Comillas |= std::uint64_t((IgualesA(Bytes, '"') >> Sobran) & Validos) << Bit;
        };
        std::ptrdiff_t Bit = 0;
        for (; Bit + 16 <= Largo; Bit += 16)
            Anadir(Desde + Bit, 0, static_cast<int>(Bit), 0xFFFF);
        const int Quedan = static_cast<int>(Largo - Bit);
        if (Quedan == 0)
            return Mascaras;
        if (Fin - Texto >= 16) {
            Anadir(Fin - 16, 16 - Quedan, static_cast<int>(Bit), 0xFFFF);
        } else {
            char Copia[16] = {};
            std::memcpy(Copia, Desde + Bit, static_cast<std::size_t>(Quedan));
            Anadir(Copia, 0, static_cast<int>(Bit), (1u << Quedan) - 1);
        }
        return Mascaras;
    }

    const char* const m_texto;
    const char* const m_fin;
    const char* const m_legible;
    const char* m_base = nullptr;
    const char* m_hasta; // the end of the bytes the masks are of
    const char m_terminador;
    TMascaras m_mascaras;
};

// Splits one record, `Relleno` bytes past its end readable, into its fields and hands each to
// `Campo`; returns how many there were and sets `Abierta` when an enclosure was not closed.
// Oracle Database Utilities, "Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY": with the
// enclosure, blanks before a field are skipped; a field that does not start with the quote runs
// to the terminator (or the record's end); an enclosed one runs to its closing quote, two quotes
// in a row standing for one in the data, and blanks after it up to the terminator are skipped.
// Without the enclosure a field is everything up to the terminator. Where `QuiereValor(Numero)`
// an enclosed value comes as read, gathered into `Valor`; otherwise only its length is right.
template <typename TQuiere, typename TCampo>
std::size_t PartirCampos(const char* Texto, std::size_t Longitud, std::size_t Relleno,
                         const TPartidoCampos& Partido, std::string& Valor, bool& Abierta,
                         const TQuiere& QuiereValor, const TCampo& Campo) {
    const char* const Fin = Texto + Longitud;
    TMapaCampos Mapa(Texto, Fin, Relleno, Partido.Terminador);
    const auto BuscarTerminador = [&](const char* Desde) {
        return Partido.HayTerminador ? Mapa.Terminador(Desde) : Fin;
    };
    const auto EsBlancoSaltable = [&](char c) {
        return EsBlanco(c) && !(Partido.HayTerminador && c == Partido.Terminador);
    };
    const char* p = Texto;
    std::size_t Numero = 0;
    Abierta = false;
    for (;;) {
        if (Partido.Comillas) {
            while (p < Fin && EsBlancoSaltable(*p))
                ++p;
        }
        TCampoPlano Leido{Numero, 0, p, p, false, false};
        if (p < Fin && *p == '"' && Partido.Comillas) {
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
                const char* q = Mapa.Comilla(p);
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
        Campo(Leido);
        ++Numero;
        if (p >= Fin || Abierta)
            return Numero;
        ++p; // the terminator
    }
}
