#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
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

// A value without the blanks around it, as the loader trims a field.
inline std::string_view SinBlancos(std::string_view Texto) {
    while (!Texto.empty() && (Texto.front() == ' ' || Texto.front() == '\t'))
        Texto.remove_prefix(1);
    while (!Texto.empty() && (Texto.back() == ' ' || Texto.back() == '\t'))
        Texto.remove_suffix(1);
    return Texto;
}

// Whether a value names a column, ASCII letters in either case.
inline bool IgualSinMayusculas(std::string_view a, std::string_view b) {
    const auto Mayuscula = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Mayuscula(a[i]) != Mayuscula(b[i]))
            return false;
    }
    return true;
}

// Reads the flat file a block at a time and hands each line without its end to
// `Linea(Texto, Longitud, Fin, Truncada)`, at most `Tope` lines, for as long as it returns true.
// `Fin` is what ended the line: '\n', 'r' for CR LF, or 0 at the end of the file. Memory does not
// grow with the file: a line over `LongitudMaxima` bytes is skipped to its end and comes empty,
// truncated.
template <typename TLinea>
void LeerLineas(const TLectorPlano& Leer, std::uintmax_t Tope, std::size_t LongitudMaxima,
                const TLinea& Linea) {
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
