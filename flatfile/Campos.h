#pragma once

#include "flatfile/Caracteres.h"
#include "flatfile/Lineas.h"

#include <cstddef>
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

// Splits one record into its fields and hands each to `Campo`; returns how many there were and
// sets `Abierta` when an enclosure was not closed. Oracle Database Utilities, "Fields Using
// OPTIONALLY ENCLOSED BY with TERMINATED BY": with the enclosure, blanks before a field are
// skipped; a field that does not start with the quote runs to the terminator (or the record's
// end); an enclosed one runs to its closing quote, two quotes in a row standing for one in the
// data, and blanks after it up to the terminator are skipped. Without the enclosure a field is
// everything up to the terminator. Where `QuiereValor(Numero)` an enclosed value comes as read,
// gathered into `Valor`; otherwise only its length is right.
template <typename TQuiere, typename TCampo>
std::size_t PartirCampos(const char* Texto, std::size_t Longitud, const TPartidoCampos& Partido,
                         std::string& Valor, bool& Abierta, const TQuiere& QuiereValor,
                         const TCampo& Campo) {
    const char* const Fin = Texto + Longitud;
    const auto BuscarTerminador = [&](const char* Desde) {
        return Partido.HayTerminador ? BuscarByte(Desde, Fin, Partido.Terminador) : Fin;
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
                const char* q = BuscarByte(p, Fin, '"');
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
