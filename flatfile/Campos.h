#pragma once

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
};

// Splits one line into its fields and hands each to `Campo`; returns how many there were and sets
// `Abierta` when an enclosure was not closed. An enclosed value's doubled quotes count once, and
// what follows its closing quote, up to the terminator, belongs to it; where `QuiereValor(Numero)`
// the value comes as read, gathered into `Valor`, otherwise only its length is right.
template <typename TQuiere, typename TCampo>
std::size_t PartirCampos(const char* Texto, std::size_t Longitud, const TPartidoCampos& Partido,
                         std::string& Valor, bool& Abierta, const TQuiere& QuiereValor,
                         const TCampo& Campo) {
    const char* const Fin = Texto + Longitud;
    const auto BuscarTerminador = [&](const char* Desde) {
        return Partido.HayTerminador ? BuscarByte(Desde, Fin, Partido.Terminador) : Fin;
    };
    const char* p = Texto;
    std::size_t Numero = 0;
    Abierta = false;
    for (;;) {
        TCampoPlano Leido{Numero, 0, p, p, false};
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
                const char* t = BuscarTerminador(q + 1);
                Anadir(q + 1, t);
                p = t;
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
        if (p >= Fin)
            return Numero;
        ++p; // the terminator
    }
}
