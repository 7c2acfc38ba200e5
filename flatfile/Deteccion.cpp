#include "flatfile/Deteccion.h"

#include "flatfile/Campos.h"
#include "flatfile/Caracteres.h"
#include "flatfile/FormaFecha.h"
#include "flatfile/MascaraFecha.h"
#include "flatfile/Numero.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace {

// The fields of a line as the loader splits them with OPTIONALLY ENCLOSED BY '"', each handed to
// `Campo` with its value as read; how many. The line's bytes are classified into `Clases` unless
// `DelBloque` are theirs; `Relleno` bytes past its end may be read.
template <typename TCampo>
std::size_t Campos(std::string_view Linea, char Terminador, std::string& Valor,
                   TClasesBytes& Clases, const TCampo& Campo, std::size_t Relleno = 0,
                   const TClasesBytes* DelBloque = nullptr) {
    bool Abierta = false;
    return PartirCampos(
        Linea.data(), Linea.size(),
        ClasesDe(Linea.data(), Linea.size(), Relleno, Terminador, DelBloque, Clases),
        TPartidoCampos{Terminador, true}, Valor, Abierta, [](std::size_t) { return true; }, Campo);
}

std::string_view Texto(const TCampoPlano& Campo) {
    return {Campo.Valor, static_cast<std::size_t>(Campo.Final - Campo.Valor)};
}

// The lines a doubt names: the first few are enough to look at.
constexpr std::size_t LineasDeDuda = 3;

void AnotarLinea(std::vector<std::uintmax_t>& Lineas, std::uintmax_t Linea) {
    if (Lineas.size() < LineasDeDuda)
        Lineas.push_back(Linea);
}

// Which group of a date with two small numbers is the day, as far as the values say.
enum class TOrdenFecha { diaPrimero, mesPrimero, ninguno, ambos };

struct TEstadoFecha {
    std::size_t Valores = 0;
    std::size_t Nulos = 0;
    std::size_t Raros = 0;
    std::optional<TFormaFecha> Forma; // the first value's, with the widest time seen
    bool Mezcla = false;
    unsigned MaximoPrimero = 0, MaximoSegundo = 0;
    std::vector<std::uintmax_t> Lineas;

    void Anotar(std::string_view Dato, std::uintmax_t Linea) {
        if (EsNulo(Dato)) {
            Nulos += !Dato.empty();
            return;
        }
        ++Valores;
        const auto Vista = FormaFecha(Dato);
        if (!Vista) {
            ++Raros;
            return;
        }
        AnotarLinea(Lineas, Linea);
        if (!Forma)
            Forma = Vista;
        else if (Forma->Fecha != Vista->Fecha || (Forma->AntesDeHora && Vista->AntesDeHora &&
                                                  Forma->AntesDeHora != Vista->AntesDeHora))
            Mezcla = true;
        Forma->AntesDeHora = Forma->AntesDeHora ? Forma->AntesDeHora : Vista->AntesDeHora;
        Forma->PartesHora = std::max(Forma->PartesHora, Vista->PartesHora);
        Forma->Fraccion = Forma->Fraccion || Vista->Fraccion;
        Forma->Idiomas &= Vista->Idiomas;
        MaximoPrimero = std::max(MaximoPrimero, Vista->Primero);
        MaximoSegundo = std::max(MaximoSegundo, Vista->Segundo);
    }

    TOrdenFecha Orden() const {
        if (!Forma || !Forma->Par())
            return TOrdenFecha::ninguno;
        const bool Dia = MaximoPrimero > 12, Mes = MaximoSegundo > 12;
        return Dia && Mes ? TOrdenFecha::ambos
               : Dia      ? TOrdenFecha::diaPrimero
               : Mes      ? TOrdenFecha::mesPrimero
                          : TOrdenFecha::ninguno;
    }

    // The column's mask, the two groups read as `Orden` says when they are there.
    TFechaDetectada Resultado(bool Timestamp, TOrdenFecha Orden) const {
        TFechaDetectada Fecha;
        Fecha.Valores = Valores;
        Fecha.Nulos = Nulos;
        Fecha.Timestamp = Timestamp;
        if (Raros > 0)
            Fecha.Motivo = std::to_string(Raros) +
                           (Raros == 1 ? " valor no es" : " valores no son") +
                           " una fecha de forma conocida";
        else if (Mezcla)
            Fecha.Motivo = "los valores tienen formas distintas";
        else if (!Forma)
            Fecha.Motivo = "no tiene más que valores ausentes";
        else if (Forma->Idiomas == 0)
            Fecha.Motivo = "los meses se nombran en inglés y en español";
        else if (Orden == TOrdenFecha::ambos)
            Fecha.Motivo = "hay valores de más de 12 en el día y en el mes";
        if (!Fecha.Motivo.empty() || !Forma)
            return Fecha;
        Fecha.Mascara = Orden == TOrdenFecha::mesPrimero ? MascaraDeForma(*Forma, "MM", "DD")
                                                         : MascaraDeForma(*Forma);
        Fecha.Fraccion = Forma->Fraccion;
        Fecha.Idiomas = Forma->Idiomas == (ingles | espanol) ? 0 : Forma->Idiomas;
        if (Forma->Fecha.Vista().find("MON") == std::string_view::npos)
            Fecha.Idiomas = 0;
        if (Forma->Fraccion && !Timestamp) {
            Fecha.Mascara.clear();
            Fecha.Motivo = "lleva fracciones de segundo, que una columna DATE no guarda";
        }
        return Fecha;
    }
};

struct TEstadoNumero {
    std::array<std::size_t, 5> Formas{};
    std::vector<std::uintmax_t> Lineas; // of values that may be either

    // `Relleno` bytes past `Dato` may be read.
    void Anotar(std::string_view Dato, std::uintmax_t Linea, std::size_t Relleno) {
        const TNumero Forma = FormaNumero(Dato, Relleno);
        ++Formas[static_cast<std::size_t>(Forma)];
        if (Forma == TNumero::comaOMillares)
            AnotarLinea(Lineas, Linea);
    }

    std::size_t operator[](TNumero Forma) const { return Formas[static_cast<std::size_t>(Forma)]; }
};

// Which of the single-byte character sets, and UTF-8, the bytes seen so far can be; a line never
// splits a character. Every byte over 127 is looked at, also after one that UTF-8 refused.
struct TJuego {
    bool Alto = false;     // a byte over 127
    bool Invalido = false; // not UTF-8
    bool Control = false;  // a byte from 128 to 159, which Windows' code page prints
    // Bytes Windows' code page leaves without a character, ISO 8859-1's controls.
    bool Sin1252 = false;

    void Anotar(std::string_view Texto) {
        for (std::size_t i = 0; i < Texto.size(); ++i) {
            // Plain ASCII, the most of most files, sixteen bytes at a time.
            while (i + 16 <= Texto.size() && AltosEn(Texto.data() + i) == 0)
                i += 16;
            if (i >= Texto.size())
                break;
            const auto b = static_cast<unsigned char>(Texto[i]);
            if (b < 0x80)
                continue;
            Alto = true;
            Un1252(b);
            const std::size_t Siguen = b >= 0xC2 && b <= 0xDF   ? 1
                                       : b >= 0xE0 && b <= 0xEF ? 2
                                       : b >= 0xF0 && b <= 0xF4 ? 3
                                                                : 0;
            std::size_t k = 1;
            while (k <= Siguen && i + k < Texto.size() &&
                   (static_cast<unsigned char>(Texto[i + k]) & 0xC0) == 0x80)
                Un1252(static_cast<unsigned char>(Texto[i + k++]));
            if (Siguen == 0 || k <= Siguen) {
                Invalido = true;
                // The next byte is a character of its own: look at it again.
                i += k - 1;
                continue;
            }
            i += Siguen;
        }
    }

    void Un1252(unsigned char b) {
        Control = Control || b < 0xA0;
        Sin1252 = Sin1252 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    }

    std::string Nombre(bool Bom) const {
        if (Bom || (Alto && !Invalido))
            return "AL32UTF8";
        if (!Invalido)
            return "";
        return Control && !Sin1252 ? "WE8MSWIN1252" : "WE8ISO8859P1";
    }
};

// In the order of preference: a blank is the last to guess.
constexpr char Candidatos[] = {';', ',', '\t', '|', ' '};

struct TPuntosTerminador {
    std::size_t Iguales = 0; // lines with the table's field count
    std::size_t Limpias = 0; // lines whose quotes all enclose fields split by it
    std::size_t Moda = 0;    // lines with the most common count of two fields or more

    bool operator<(const TPuntosTerminador& Otros) const {
        return std::tie(Iguales, Limpias, Moda) <
               std::tie(Otros.Iguales, Otros.Limpias, Otros.Moda);
    }
};

// Splits the lines by each candidate with the enclosure: a quote inside a field, not at its
// start, or left open, shows the candidate does not part the fields the quotes enclose.
char ElegirTerminador(const std::vector<std::string_view>& Muestra, std::size_t Columnas,
                      std::size_t& ConCampos) {
    std::string Valor;
    TClasesBytes Clases;
    char Mejor = Candidatos[0];
    TPuntosTerminador MejorPuntos;
    for (const char Terminador : Candidatos) {
        std::map<std::size_t, std::size_t> Cuentas;
        TPuntosTerminador Puntos;
        for (const std::string_view Linea : Muestra) {
            if (Linea.empty())
                continue;
            bool Abierta = false;
            bool Suelta = false;
            Clases.Clasificar(Linea.data(), Linea.size(), 0, Terminador);
            const std::size_t N = PartirCampos(
                Linea.data(), Linea.size(), Clases, TPartidoCampos{Terminador, true}, Valor,
                Abierta, [](std::size_t) { return false; },
                [&](const TCampoPlano& Campo) {
                    Suelta = Suelta ||
                             (!Campo.Entrecomillado && Campo.Final > Campo.Valor &&
                              std::memchr(Campo.Valor, '"',
                                          static_cast<std::size_t>(Campo.Final - Campo.Valor)));
                });
            ++Cuentas[N];
            Puntos.Iguales += N == Columnas;
            Puntos.Limpias += !Suelta && !Abierta;
        }
        for (const auto& [Cuenta, Veces] : Cuentas) {
            if (Cuenta >= 2)
                Puntos.Moda = std::max(Puntos.Moda, Veces);
        }
        if (MejorPuntos < Puntos) {
            MejorPuntos = Puntos;
            Mejor = Terminador;
        }
    }
    ConCampos = MejorPuntos.Iguales;
    return Mejor;
}

// A column name as a header writes it: Date Egg for DATE_EGG.
std::string Normalizado(std::string_view Nombre) {
    std::string Resultado;
    for (const char c : SinBlancos(Nombre))
        Resultado += c == ' ' || c == '-' || c == '.' ? '_' : Mayuscula(c);
    return Resultado;
}

bool PareceDeLaColumna(std::string_view Dato, TClaseColumna Clase) {
    if (Clase == TClaseColumna::fecha)
        return FormaFecha(Dato).has_value();
    if (!Dato.empty() && (Dato.front() == '-' || Dato.front() == '+'))
        Dato.remove_prefix(1);
    return !Dato.empty() && std::all_of(Dato.begin(), Dato.end(),
                                        [](char c) { return EsDigito(c) || c == '.' || c == ','; });
}

struct TCabecera {
    bool Es = false;
    bool Nombra = false;
    std::string Duda; // the column whose first value reads as data, when others read as names
};

// Whether the first line is a header: it spells the columns' names, or its fields in number and
// date columns are words where the lines after it hold numbers and dates.
TCabecera BuscarCabecera(const std::vector<std::string_view>& Lineas, char Terminador,
                         const std::vector<TColumnaPlano>& Columnas) {
    TCabecera Cabecera;
    if (Lineas.empty())
        return Cabecera;
    std::string Valor;
    TClasesBytes Clases;
    std::vector<std::string> Primera;
    Campos(Lineas.front(), Terminador, Valor, Clases,
           [&](const TCampoPlano& Campo) { Primera.emplace_back(SinBlancos(Texto(Campo))); });
    std::size_t Nombres = 0;
    for (std::size_t i = 0; i < Primera.size(); ++i) {
        Nombres += std::any_of(Columnas.begin(), Columnas.end(), [&](const TColumnaPlano& c) {
            return Normalizado(Primera[i]) == Normalizado(c.Nombre);
        });
    }
    // The columns whose values after the first line are, most of them, of the column's kind.
    std::vector<std::size_t> DeSuClase(Columnas.size()), Vistos(Columnas.size());
    for (std::size_t l = 1; l < Lineas.size(); ++l) {
        Campos(Lineas[l], Terminador, Valor, Clases, [&](const TCampoPlano& Campo) {
            const std::size_t i = Campo.Numero;
            const std::string_view Dato = SinBlancos(Texto(Campo));
            if (i >= Columnas.size() || EsNulo(Dato))
                return;
            ++Vistos[i];
            DeSuClase[i] += PareceDeLaColumna(Dato, Columnas[i].Clase);
        });
    }
    std::size_t AFavor = 0;
    for (std::size_t i = 0; i < Columnas.size() && i < Primera.size(); ++i) {
        const TClaseColumna Clase = Columnas[i].Clase;
        if ((Clase != TClaseColumna::numero && Clase != TClaseColumna::fecha) ||
            EsNulo(Primera[i]) || Vistos[i] == 0 || 2 * DeSuClase[i] <= Vistos[i])
            continue;
        if (PareceDeLaColumna(Primera[i], Clase)) {
            if (Cabecera.Duda.empty())
                Cabecera.Duda = Columnas[i].Nombre;
        } else {
            ++AFavor;
        }
    }
    Cabecera.Nombra = Nombres > 0 && 2 * Nombres > Primera.size();
    Cabecera.Es = Cabecera.Nombra || AFavor > 0;
    if (Cabecera.Nombra || AFavor == 0)
        Cabecera.Duda.clear();
    return Cabecera;
}

bool EsComentario(std::string_view Linea) {
    Linea = SinBlancos(Linea);
    return !Linea.empty() && Linea.front() == '#';
}

// The lines before the records: comments, and loose lines of one field where the records have
// more.
std::size_t LineasPrevias(const std::vector<std::string_view>& Muestra, char Terminador,
                          std::size_t Columnas) {
    std::string Valor;
    TClasesBytes Clases;
    std::size_t i = 0;
    for (; i < Muestra.size(); ++i) {
        if (!EsComentario(Muestra[i]) &&
            (Columnas < 2 ||
             Campos(Muestra[i], Terminador, Valor, Clases, [](const TCampoPlano&) {}) > 1))
            break;
    }
    // A file of loose lines alone has no records after them to tell them by.
    return i == Muestra.size() ? 0 : i;
}

// The sample that chooses the terminator and the header: so many lines, or fewer when they are
// long, so that long lines do not make it large.
constexpr std::size_t LineasDeMuestra = 200;
constexpr std::size_t BytesDeMuestra = 2 * LongitudMaximaLinea;

} // namespace

bool EsNulo(std::string_view Valor) {
    static constexpr std::string_view Nulos[] = {"", "NA", "N/A", "NULL", "-", "\\N"};
    return Valor.size() <= 4 && std::any_of(std::begin(Nulos), std::end(Nulos), [&](auto Nulo) {
               return IgualSinMayusculas(Valor, Nulo);
           });
}

TDeteccion DetectarPlano(const TLectorPlano& LeerBloque, const std::vector<TColumnaPlano>& Columnas,
                         const TLecturaDeteccion& Lectura) {
    TDeteccion Deteccion;
    TJuego Juego;
    std::size_t ConCr = 0;
    // The first lines choose the terminator and the header; the rest are only counted.
    std::vector<std::string> Muestra;
    std::size_t BytesMuestra = 0;
    bool Elegido = false;
    std::optional<char> Terminador; // once chosen
    TClasesBytes Clases;
    std::size_t Saltar = 0;
    std::vector<TEstadoFecha> Fechas(Columnas.size());
    std::vector<TEstadoNumero> Numeros(Columnas.size());
    std::vector<std::size_t> Longitudes(Columnas.size());
    std::string Valor;
    std::uintmax_t Numero = 0;
    // `Relleno` bytes past the line's end may be read; `DelBloque`, the classes it came with.
    const auto Anotar = [&](std::string_view Linea, std::size_t Relleno,
                            const TClasesBytes* DelBloque) {
        if (Numero++ < Saltar || Linea.empty())
            return;
        const std::size_t N = Campos(
            Linea, *Terminador, Valor, Clases,
            [&](const TCampoPlano& Campo) {
                const std::size_t i = Campo.Numero;
                if (i >= Columnas.size())
                    return;
                Deteccion.Comillas = Deteccion.Comillas || Campo.Entrecomillado;
                const TClaseColumna Clase = Columnas[i].Clase;
                if (Clase == TClaseColumna::texto)
                    Longitudes[i] = std::max(Longitudes[i], Campo.Longitud);
                const std::string_view Dato = SinBlancos(Texto(Campo));
                if (Clase == TClaseColumna::fecha)
                    Fechas[i].Anotar(Dato, Numero);
                else if (Clase == TClaseColumna::numero && !Dato.empty())
                    // An enclosed value is a copy, nothing readable past it.
                    Numeros[i].Anotar(Dato, Numero, Campo.Entrecomillado ? 0 : Relleno);
            },
            Relleno, DelBloque);
        Deteccion.RegistrosCortos += N < Columnas.size();
    };
    TCabecera Cabecera;
    const auto Elegir = [&] {
        Elegido = true;
        std::vector<std::string_view> Vistas(Muestra.begin(), Muestra.end());
        // Comments are told by their mark before the terminator is chosen, loose lines after.
        std::size_t Comentarios = 0;
        while (Comentarios < Vistas.size() && EsComentario(Vistas[Comentarios]))
            ++Comentarios;
        const std::vector<std::string_view> Datos(Vistas.begin() + Comentarios, Vistas.end());
        Deteccion.LineasMuestra = Datos.size();
        Deteccion.Terminador = Lectura.Terminador ? *Lectura.Terminador
                                                  : ElegirTerminador(Datos, Columnas.size(),
                                                                     Deteccion.LineasConCampos);
        Terminador = Deteccion.Terminador;
        // Found also when the lines to skip were given, for the report.
        Deteccion.Previas = Comentarios + LineasPrevias(Datos, *Terminador, Columnas.size());
        Cabecera = BuscarCabecera({Vistas.begin() + Deteccion.Previas, Vistas.end()}, *Terminador,
                                  Columnas);
        Deteccion.Cabecera = Cabecera.Es;
        Deteccion.CabeceraNombra = Cabecera.Nombra;
        Saltar = Lectura.Saltar.value_or(Deteccion.Previas + (Deteccion.Cabecera ? 1 : 0));
        for (const std::string& Linea : Muestra)
            Anotar(Linea, 0, nullptr);
    };
    LeerLineas(LeerBloque, Lectura.Lineas.value_or(UINTMAX_MAX), Lectura.LongitudMaxima, Terminador,
               [&](const char* Datos, std::size_t Longitud, TFinLinea Fin, bool Truncada,
                   const TClasesBytes& DelBloque) {
                   if (Truncada) {
                       Deteccion.Cortada = true;
                       return false;
                   }
                   std::string_view Linea(Datos, Longitud);
                   if (Deteccion.Lineas == 0) {
                       if (Linea.substr(0, 2) == "\xFF\xFE" || Linea.substr(0, 2) == "\xFE\xFF")
                           throw std::runtime_error(
                               "el archivo plano está en UTF-16 (empieza por la marca de orden "
                               "de bytes " +
                               std::string(Linea[0] == '\xFF' ? "FF FE" : "FE FF") +
                               "): --detectar lee archivos de un byte por carácter y UTF-8; "
                               "conviértalo a UTF-8 o dé sin --detectar --juego-caracteres "
                               "UTF16 y las demás opciones");
                       if (Linea.substr(0, MarcaBom.size()) == MarcaBom) {
                           Deteccion.MarcaBom = true;
                           Linea.remove_prefix(MarcaBom.size());
                       }
                   }
                   ++Deteccion.Lineas;
                   Juego.Anotar(Linea);
                   ConCr += Fin == TFinLinea::crLf;
                   if (Elegido) {
                       Anotar(Linea, RellenoLineas, &DelBloque);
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
    Deteccion.JuegoCaracteres = Juego.Nombre(Deteccion.MarcaBom);
    if (!Cabecera.Duda.empty()) {
        const std::uintmax_t Primera = Deteccion.Previas + 1;
        Deteccion.Dudas.push_back({TClaseDuda::cabecera,
                                   Cabecera.Duda,
                                   {Primera, Primera + 1},
                                   "la primera línea es una cabecera",
                                   "la primera línea es un registro"});
    }

    // What the file shows of how it writes: day-first dates and decimal commas go together, as
    // month-first dates and thousands commas do.
    std::size_t Europeo = 0, Americano = 0;
    for (std::size_t i = 0; i < Columnas.size(); ++i) {
        const TOrdenFecha Orden = Fechas[i].Orden();
        Europeo += Orden == TOrdenFecha::diaPrimero || Numeros[i][TNumero::coma] > 0;
        Americano += Orden == TOrdenFecha::mesPrimero || Numeros[i][TNumero::millaresComa] > 0;
    }
    for (std::size_t i = 0; i < Columnas.size(); ++i) {
        const TColumnaPlano& Columna = Columnas[i];
        const TEstadoFecha& Fecha = Fechas[i];
        if (Columna.Clase == TClaseColumna::fecha && (Fecha.Valores > 0 || Fecha.Nulos > 0)) {
            TOrdenFecha Orden = Fecha.Orden();
            const bool SinDecidir =
                Orden == TOrdenFecha::ninguno && Fecha.Forma && Fecha.Forma->Par();
            if (SinDecidir && (Europeo > 0) != (Americano > 0))
                Orden = Europeo > 0 ? TOrdenFecha::diaPrimero : TOrdenFecha::mesPrimero;
            TFechaDetectada Detectada = Fecha.Resultado(Columna.Timestamp, Orden);
            if (SinDecidir && !Detectada.Mascara.empty()) {
                const std::string Otra =
                    MascaraDeForma(*Fecha.Forma, Orden == TOrdenFecha::mesPrimero ? "DD" : "MM",
                                   Orden == TOrdenFecha::mesPrimero ? "MM" : "DD");
                if (Orden == TOrdenFecha::ninguno)
                    Deteccion.Dudas.push_back({TClaseDuda::diaMes, Columna.Nombre, Fecha.Lineas,
                                               Detectada.Mascara, Otra});
                else
                    Detectada.Motivo = std::string("ningún valor pasa de 12; ") +
                                       (Orden == TOrdenFecha::diaPrimero
                                            ? "el día primero, como en el resto del archivo"
                                            : "el mes primero, como en el resto del archivo");
            }
            Deteccion.Fechas[Columna.Nombre] = Detectada;
        }
        const TEstadoNumero& N = Numeros[i];
        const std::size_t Comas = N[TNumero::coma], Millares = N[TNumero::millaresComa],
                          Ambiguos = N[TNumero::comaOMillares], Puntos = N[TNumero::punto];
        if (Comas > 0 && (Puntos > 0 || Millares > 0))
            Deteccion.NumerosMezclados.insert(Columna.Nombre);
        else if (Comas > 0)
            Deteccion.ComaDecimal[Columna.Nombre] = Comas + Ambiguos;
        else if (Millares > 0 || Ambiguos > 0) {
            Deteccion.MillaresComa[Columna.Nombre] = Millares + Ambiguos;
            // 1,234 alone is a thousands comma, but not in a file that writes as Spain does.
            if (Millares == 0 && Europeo > 0 && Americano == 0)
                Deteccion.Dudas.push_back({TClaseDuda::millares, Columna.Nombre, N.Lineas,
                                           "comas de millar", "coma decimal"});
        }
        if (Columna.Clase == TClaseColumna::texto)
            Deteccion.Longitudes[Columna.Nombre] = Longitudes[i];
    }
    return Deteccion;
}
