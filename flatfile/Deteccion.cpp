#include "flatfile/Deteccion.h"

#include "flatfile/Campos.h"
#include "flatfile/Caracteres.h"
#include "flatfile/Numero.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// The fields of a line as the loader splits them with OPTIONALLY ENCLOSED BY '"', each handed to
// `Campo` with its value as read; how many.
template <typename TCampo>
std::size_t Campos(std::string_view Linea, char Terminador, std::string& Valor,
                   const TCampo& Campo) {
    bool Abierta = false;
    return PartirCampos(
        Linea.data(), Linea.size(), TPartidoCampos{true, Terminador, true}, Valor, Abierta,
        [](std::size_t) { return true; }, Campo);
}

std::string_view Texto(const TCampoPlano& Campo) {
    return {Campo.Valor, static_cast<std::size_t>(Campo.Final - Campo.Valor)};
}

// Digits from `i` on, at most `Maximo`; how many.
std::size_t Digitos(std::string_view Texto, std::size_t& i, std::size_t Maximo = 9) {
    const std::size_t Inicio = i;
    while (i < Texto.size() && EsDigito(Texto[i]) && i - Inicio < Maximo)
        ++i;
    return i - Inicio;
}

unsigned Valor(std::string_view Texto, std::size_t Desde, std::size_t Hasta) {
    unsigned N = 0;
    for (std::size_t i = Desde; i < Hasta; ++i)
        N = N * 10 + static_cast<unsigned>(Texto[i] - '0');
    return N;
}

// The shape of one date value: three groups of digits with one separator, the year first or
// last, then maybe a time of day after a blank.
struct TFormaFecha {
    bool AnyoPrimero = false;
    char Separador = 0;
    std::size_t CifrasAnyo = 4;
    unsigned Primero = 0, Segundo = 0; // the two groups before a year that comes last
    int PartesHora = 0;                // 0, 2 (HH:MI) or 3 (HH:MI:SS)
    bool Fraccion = false;

    bool MismaFecha(const TFormaFecha& Otra) const {
        return AnyoPrimero == Otra.AnyoPrimero && Separador == Otra.Separador &&
               CifrasAnyo == Otra.CifrasAnyo;
    }
};

std::optional<TFormaFecha> FormaFecha(std::string_view Texto) {
    TFormaFecha Forma;
    std::size_t i = 0;
    const std::size_t Inicio1 = i;
    const std::size_t N1 = Digitos(Texto, i);
    if (N1 == 0 || i >= Texto.size() ||
        std::string_view("/-.").find(Texto[i]) == std::string_view::npos)
        return std::nullopt;
    Forma.Separador = Texto[i++];
    const std::size_t Inicio2 = i;
    const std::size_t N2 = Digitos(Texto, i);
    if (N2 == 0 || N2 > 2 || i >= Texto.size() || Texto[i] != Forma.Separador)
        return std::nullopt;
    ++i;
    const std::size_t N3 = Digitos(Texto, i);
    if (N1 == 4 && N3 >= 1 && N3 <= 2) {
        Forma.AnyoPrimero = true;
    } else if (N1 <= 2 && (N3 == 4 || N3 == 2)) {
        Forma.CifrasAnyo = N3;
        Forma.Primero = Valor(Texto, Inicio1, Inicio1 + N1);
        Forma.Segundo = Valor(Texto, Inicio2, Inicio2 + N2);
    } else {
        return std::nullopt;
    }
    if (i == Texto.size())
        return Forma;
    if (Texto[i++] != ' ')
        return std::nullopt;
    for (Forma.PartesHora = 1;; ++Forma.PartesHora) {
        const std::size_t N = Digitos(Texto, i);
        if (N == 0 || N > 2)
            return std::nullopt;
        if (i == Texto.size() || Forma.PartesHora == 3 || Texto[i] != ':')
            break;
        ++i;
    }
    if (Forma.PartesHora < 2)
        return std::nullopt;
    if (i < Texto.size() && Forma.PartesHora == 3 && Texto[i] == '.') {
        ++i;
        if (Digitos(Texto, i) == 0)
            return std::nullopt;
        Forma.Fraccion = true;
    }
    return i == Texto.size() ? std::optional(Forma) : std::nullopt;
}

struct TEstadoFecha {
    std::size_t Valores = 0;
    std::size_t Raros = 0;
    std::optional<TFormaFecha> Forma; // the first value's, with the widest time seen
    bool Mezcla = false;
    unsigned MaximoPrimero = 0, MaximoSegundo = 0;

    void Anotar(std::string_view Texto) {
        ++Valores;
        const auto Vista = FormaFecha(Texto);
        if (!Vista) {
            ++Raros;
            return;
        }
        if (!Forma)
            Forma = Vista;
        else if (!Forma->MismaFecha(*Vista))
            Mezcla = true;
        Forma->PartesHora = std::max(Forma->PartesHora, Vista->PartesHora);
        Forma->Fraccion = Forma->Fraccion || Vista->Fraccion;
        MaximoPrimero = std::max(MaximoPrimero, Vista->Primero);
        MaximoSegundo = std::max(MaximoSegundo, Vista->Segundo);
    }

    TFechaDetectada Resultado(bool Timestamp) const {
        TFechaDetectada Fecha;
        Fecha.Valores = Valores;
        if (Raros > 0)
            Fecha.Motivo = std::to_string(Raros) +
                           (Raros == 1 ? " valor no es" : " valores no son") +
                           " una fecha de forma conocida";
        else if (Mezcla)
            Fecha.Motivo = "los valores tienen formas distintas";
        if (!Fecha.Motivo.empty() || !Forma)
            return Fecha;
        const std::string S(1, Forma->Separador);
        const std::string Anyo = Forma->CifrasAnyo == 4 ? "YYYY" : "YY";
        const bool DiaPrimero = MaximoPrimero > 12;
        const bool MesPrimero = MaximoSegundo > 12;
        if (Forma->AnyoPrimero)
            Fecha.Mascara = "YYYY" + S + "MM" + S + "DD";
        else if (DiaPrimero && MesPrimero)
            Fecha.Motivo = "hay valores de más de 12 en el día y en el mes";
        else if (DiaPrimero)
            Fecha.Mascara = "DD" + S + "MM" + S + Anyo;
        else if (MesPrimero)
            Fecha.Mascara = "MM" + S + "DD" + S + Anyo;
        else
            Fecha.Motivo = "ambigua: ningún valor pasa de 12, no se sabe si el día va primero";
        if (Fecha.Mascara.empty())
            return Fecha;
        Fecha.Mascara += Forma->PartesHora == 3   ? " HH24:MI:SS"
                         : Forma->PartesHora == 2 ? " HH24:MI"
                                                  : "";
        Fecha.Fraccion = Forma->Fraccion;
        if (Forma->Fraccion && !Timestamp) {
            Fecha.Mascara.clear();
            Fecha.Motivo = "lleva fracciones de segundo, que una columna DATE no guarda";
        } else if (Forma->Fraccion) {
            Fecha.Mascara += ".FF";
        }
        return Fecha;
    }
};

// UTF-8 seen so far, byte by byte; a line never splits a character.
struct TJuego {
    bool Alto = false;     // a byte over 127
    bool Invalido = false; // not UTF-8
    bool Control = false;  // a byte from 128 to 159, which Windows' code page prints

    void Anotar(std::string_view Texto) {
        for (std::size_t i = 0; i < Texto.size(); ++i) {
            // Plain ASCII, the most of most files, eight bytes at a time.
            for (std::uint64_t Palabra; i + 8 <= Texto.size(); i += 8) {
                std::memcpy(&Palabra, Texto.data() + i, 8);
                if (Palabra & 0x8080808080808080u)
                    break;
            }
            if (i >= Texto.size())
                break;
            const auto b = static_cast<unsigned char>(Texto[i]);
            if (b < 0x80)
                continue;
            Alto = true;
            Control = Control || b < 0xA0;
            const std::size_t Siguen = b >= 0xC2 && b <= 0xDF   ? 1
                                       : b >= 0xE0 && b <= 0xEF ? 2
                                       : b >= 0xF0 && b <= 0xF4 ? 3
                                                                : 0;
            if (Siguen == 0 || i + Siguen >= Texto.size()) {
                Invalido = true;
                continue;
            }
            for (std::size_t k = 1; k <= Siguen; ++k) {
                const auto c = static_cast<unsigned char>(Texto[i + k]);
                if (c < 0x80 || c > 0xBF) {
                    Invalido = true;
                    break;
                }
            }
            i += Siguen;
        }
    }
};

// In the order of preference: a blank is the last to guess.
constexpr char Candidatos[] = {';', ',', '\t', ' '};

char ElegirTerminador(const std::vector<std::string>& Muestra, std::size_t Columnas,
                      std::size_t& ConCampos) {
    std::string Valor;
    char Mejor = Candidatos[0];
    std::pair<std::size_t, std::size_t> MejorPuntos{0, 0};
    for (const char Terminador : Candidatos) {
        std::map<std::size_t, std::size_t> Cuentas;
        std::size_t Iguales = 0;
        bool Abierta = false;
        for (const std::string& Linea : Muestra) {
            if (Linea.empty())
                continue;
            const std::size_t N = PartirCampos(
                Linea.data(), Linea.size(), TPartidoCampos{true, Terminador, true}, Valor, Abierta,
                [](std::size_t) { return false; }, [](const TCampoPlano&) {});
            ++Cuentas[N];
            Iguales += N == Columnas;
        }
        std::size_t Moda = 0;
        for (const auto& [Cuenta, Veces] : Cuentas) {
            if (Cuenta >= 2)
                Moda = std::max(Moda, Veces);
        }
        const std::pair<std::size_t, std::size_t> Puntos{Iguales, Moda};
        if (Puntos > MejorPuntos) {
            MejorPuntos = Puntos;
            Mejor = Terminador;
        }
    }
    ConCampos = MejorPuntos.first;
    return Mejor;
}

bool NombraColumnas(std::string_view Linea, char Terminador,
                    const std::vector<TColumnaPlano>& Columnas) {
    std::size_t Nombres = 0;
    std::string Valor;
    const std::size_t N = Campos(Linea, Terminador, Valor, [&](const TCampoPlano& Campo) {
        const std::string_view Nombre = SinBlancos(Texto(Campo));
        Nombres += std::any_of(Columnas.begin(), Columnas.end(), [&](const TColumnaPlano& c) {
            return IgualSinMayusculas(Nombre, c.Nombre);
        });
    });
    return Nombres > 0 && 2 * Nombres > N;
}

// The sample that chooses the terminator and the header: so many lines, or fewer when they are
// long, so that long lines do not make it large.
constexpr std::size_t LineasDeMuestra = 200;
constexpr std::size_t BytesDeMuestra = 2 * LongitudMaximaLinea;

} // namespace

TDeteccion DetectarPlano(const TLectorPlano& LeerBloque, const std::vector<TColumnaPlano>& Columnas,
                         const TLecturaDeteccion& Lectura) {
    TDeteccion Deteccion;
    TJuego Juego;
    std::size_t ConCr = 0;
    // The first lines choose the terminator and the header; the rest are only counted.
    std::vector<std::string> Muestra;
    std::size_t BytesMuestra = 0;
    bool Elegido = false;
    char Terminador = 0;
    std::size_t Saltar = 0;
    std::vector<TEstadoFecha> Fechas(Columnas.size());
    std::vector<std::array<std::size_t, 3>> Numeros(Columnas.size());
    std::vector<std::size_t> Longitudes(Columnas.size());
    std::string Valor;
    std::size_t Numero = 0;
    const auto Anotar = [&](std::string_view Linea) {
        if (Numero++ < Saltar || Linea.empty())
            return;
        const std::size_t N = Campos(Linea, Terminador, Valor, [&](const TCampoPlano& Campo) {
            const std::size_t i = Campo.Numero;
            if (i >= Columnas.size())
                return;
            Deteccion.Comillas = Deteccion.Comillas || Campo.Entrecomillado;
            const TClaseColumna Clase = Columnas[i].Clase;
            if (Clase == TClaseColumna::texto)
                Longitudes[i] = std::max(Longitudes[i], Campo.Longitud);
            const std::string_view Dato = SinBlancos(Texto(Campo));
            if (Dato.empty())
                return;
            if (Clase == TClaseColumna::fecha)
                Fechas[i].Anotar(Dato);
            else if (Clase == TClaseColumna::numero)
                ++Numeros[i][static_cast<std::size_t>(FormaNumero(Dato))];
        });
        Deteccion.RegistrosCortos += N < Columnas.size();
    };
    const auto Elegir = [&] {
        Elegido = true;
        Deteccion.LineasMuestra = Muestra.size();
        Deteccion.Terminador = Lectura.Terminador ? *Lectura.Terminador
                                                  : ElegirTerminador(Muestra, Columnas.size(),
                                                                     Deteccion.LineasConCampos);
        Terminador = Deteccion.Terminador;
        Deteccion.Cabecera =
            !Muestra.empty() && NombraColumnas(Muestra.front(), Terminador, Columnas);
        Saltar = Lectura.Saltar.value_or(Deteccion.Cabecera ? 1 : 0);
        for (const std::string& Linea : Muestra)
            Anotar(Linea);
    };
    LeerLineas(LeerBloque, Lectura.Lineas.value_or(UINTMAX_MAX), Lectura.LongitudMaxima,
               [&](const char* Datos, std::size_t Longitud, TFinLinea Fin, bool Truncada) {
                   if (Truncada) {
                       Deteccion.Cortada = true;
                       return false;
                   }
                   std::string_view Linea(Datos, Longitud);
                   if (Deteccion.Lineas == 0 && Linea.substr(0, MarcaBom.size()) == MarcaBom) {
                       Deteccion.MarcaBom = true;
                       Linea.remove_prefix(MarcaBom.size());
                   }
                   ++Deteccion.Lineas;
                   Juego.Anotar(Linea);
                   ConCr += Fin == TFinLinea::crLf;
                   if (Elegido) {
                       Anotar(Linea);
                   } else {
                       Muestra.emplace_back(Linea);
                       BytesMuestra += Linea.size();
                       if (Muestra.size() == LineasDeMuestra || BytesMuestra >= BytesDeMuestra)
                           Elegir();
                   }
                   return true;
               });
    if (!Elegido)
        Elegir();

    Deteccion.CrLf = ConCr > 0 && 2 * ConCr >= Deteccion.Lineas;
    if (Deteccion.MarcaBom || (Juego.Alto && !Juego.Invalido))
        Deteccion.JuegoCaracteres = "AL32UTF8";
    else if (Juego.Invalido)
        Deteccion.JuegoCaracteres = Juego.Control ? "WE8MSWIN1252" : "WE8ISO8859P1";
    for (std::size_t i = 0; i < Columnas.size(); ++i) {
        const TColumnaPlano& Columna = Columnas[i];
        if (Columna.Clase == TClaseColumna::fecha && Fechas[i].Valores > 0)
            Deteccion.Fechas[Columna.Nombre] = Fechas[i].Resultado(Columna.Timestamp);
        const std::size_t Comas = Numeros[i][static_cast<std::size_t>(TNumero::coma)];
        const std::size_t Puntos = Numeros[i][static_cast<std::size_t>(TNumero::punto)];
        if (Comas > 0 && Puntos == 0)
            Deteccion.ComaDecimal[Columna.Nombre] = Comas;
        else if (Comas > 0)
            Deteccion.NumerosMezclados.insert(Columna.Nombre);
        if (Columna.Clase == TClaseColumna::texto)
            Deteccion.Longitudes[Columna.Nombre] = Longitudes[i];
    }
    return Deteccion;
}
