#include "cli/Deteccion.h"

#include "cli/LecturaPlano.h"
#include "cli/TextoVisible.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

using database::FieldType;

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

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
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

// A number as written: a decimal comma, maybe dots between thousands (1.234,5 or 1.234.567), or
// a decimal point (12.5); digits alone, or 1.234, say neither.
enum class TNumero { coma, punto, nada };

bool SoloDigitos(std::string_view Texto) {
    return !Texto.empty() && std::all_of(Texto.begin(), Texto.end(), EsDigito);
}

TNumero FormaNumero(std::string_view Texto) {
    if (!Texto.empty() && (Texto.front() == '-' || Texto.front() == '+'))
        Texto.remove_prefix(1);
    const std::size_t Coma = Texto.find(',');
    const bool HayComa = Coma != std::string_view::npos;
    if (HayComa && !SoloDigitos(Texto.substr(Coma + 1)))
        return TNumero::nada;
    // The groups of digits between the dots, counted as they are read: no value is kept.
    std::size_t Grupos = 0;
    bool Millares = true;
    for (std::string_view Entera = Texto.substr(0, Coma);;) {
        const std::size_t Punto = Entera.find('.');
        const std::string_view Grupo = Entera.substr(0, Punto);
        if (!SoloDigitos(Grupo))
            return TNumero::nada;
        Millares = Millares && (Grupos == 0 ? Grupo.size() <= 3 : Grupo.size() == 3);
        ++Grupos;
        if (Punto == std::string_view::npos)
            break;
        Entera.remove_prefix(Punto + 1);
    }
    if (Grupos == 1)
        return HayComa ? TNumero::coma : TNumero::nada;
    if (HayComa || Grupos > 2)
        return Millares ? TNumero::coma : TNumero::nada;
    return Millares ? TNumero::nada : TNumero::punto;
}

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

constexpr int PreferenciaTerminador[] = {0, 1, 3, 2}; // a blank is the last to guess

int ElegirTerminador(const std::vector<std::string>& Muestra, std::size_t Columnas,
                     std::size_t& ConCampos) {
    std::string Valor;
    int Mejor = 0;
    std::pair<std::size_t, std::size_t> MejorPuntos{0, 0};
    for (int Indice : PreferenciaTerminador) {
        const char Terminador = Terminadores[Indice].Caracter[0];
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
            Mejor = Indice;
        }
    }
    ConCampos = MejorPuntos.first;
    return Mejor;
}

bool NombraColumnas(std::string_view Linea, char Terminador,
                    const std::vector<TColumnaCarga>& Columnas) {
    std::size_t Nombres = 0;
    std::string Valor;
    const std::size_t N = Campos(Linea, Terminador, Valor, [&](const TCampoPlano& Campo) {
        const std::string_view Nombre = SinBlancos(Texto(Campo));
        Nombres += std::any_of(Columnas.begin(), Columnas.end(), [&](const TColumnaCarga& c) {
            return IgualSinMayusculas(Nombre, c.NombreDescrito);
        });
    });
    return Nombres > 0 && 2 * Nombres > N;
}

constexpr std::size_t LineasDeMuestra = 200;

} // namespace

TDeteccion DetectarPlano(const TLectorPlano& LeerBloque, const std::vector<TColumnaCarga>& Columnas,
                         const TLecturaDeteccion& Lectura) {
    TDeteccion Deteccion;
    TJuego Juego;
    std::size_t ConCr = 0;
    // The first lines choose the terminator and the header; the rest are only counted.
    std::vector<std::string> Muestra;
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
            const FieldType Tipo = Columnas[i].Tipo;
            if (Tipo == FieldType::ftString)
                Longitudes[i] = std::max(Longitudes[i], Campo.Longitud);
            const std::string_view Dato = SinBlancos(Texto(Campo));
            if (Dato.empty())
                return;
            if (EsFecha(Tipo))
                Fechas[i].Anotar(Dato);
            else if (EsNumero(Tipo))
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
        Terminador = Terminadores[Deteccion.Terminador].Caracter[0];
        Deteccion.Cabecera =
            !Muestra.empty() && NombraColumnas(Muestra.front(), Terminador, Columnas);
        Saltar = Lectura.Saltar.value_or(Deteccion.Cabecera ? 1 : 0);
        for (const std::string& Linea : Muestra)
            Anotar(Linea);
    };
    LeerLineas(LeerBloque, Lectura.Lineas.value_or(UINTMAX_MAX), Lectura.LongitudMaxima,
               [&](const char* Datos, std::size_t Longitud, char Fin, bool Truncada) {
                   if (Truncada) {
                       Deteccion.Cortada = true;
                       return false;
                   }
                   std::string_view Linea(Datos, Longitud);
                   if (Deteccion.Lineas == 0 && Linea.substr(0, 3) == "\xEF\xBB\xBF") {
                       Deteccion.MarcaBom = true;
                       Linea.remove_prefix(3);
                   }
                   ++Deteccion.Lineas;
                   Juego.Anotar(Linea);
                   ConCr += Fin == 'r';
                   if (Elegido) {
                       Anotar(Linea);
                   } else {
                       Muestra.emplace_back(Linea);
                       if (Muestra.size() == LineasDeMuestra)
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
        const TColumnaCarga& Columna = Columnas[i];
        if (EsFecha(Columna.Tipo) && Fechas[i].Valores > 0)
            Deteccion.Fechas[Columna.NombreDescrito] = Fechas[i].Resultado(Columna.Timestamp);
        const std::size_t Comas = Numeros[i][static_cast<std::size_t>(TNumero::coma)];
        const std::size_t Puntos = Numeros[i][static_cast<std::size_t>(TNumero::punto)];
        if (Comas > 0 && Puntos == 0)
            Deteccion.ComaDecimal[Columna.NombreDescrito] = Comas;
        else if (Comas > 0)
            Deteccion.NumerosMezclados.insert(Columna.NombreDescrito);
        if (Columna.Tipo == FieldType::ftString)
            Deteccion.Longitudes[Columna.NombreDescrito] = Longitudes[i];
    }
    return Deteccion;
}

std::string Cantidad(std::size_t N) {
    std::string Cifras = std::to_string(N);
    for (std::size_t i = Cifras.size(); i > 3; i -= 3)
        Cifras.insert(i - 3, ".");
    return Cifras;
}

namespace {

std::string Valores(std::size_t N) {
    return "(" + Cantidad(N) + (N == 1 ? " valor)" : " valores)");
}

bool Dada(const std::set<std::string>& Dadas, std::initializer_list<const char*> Nombres) {
    return std::any_of(Nombres.begin(), Nombres.end(),
                       [&](const char* Nombre) { return Dadas.count(Nombre) > 0; });
}

// What a line adds when the command line gave that choice.
std::string SiDada(bool Dada) {
    return Dada ? " (se usa lo dado)" : "";
}

std::string NombreJuego(const TDeteccion& Deteccion) {
    if (Deteccion.JuegoCaracteres.empty())
        return "ninguno que elegir (solo ASCII)";
    if (Deteccion.JuegoCaracteres == "AL32UTF8")
        return Deteccion.MarcaBom ? "AL32UTF8 (UTF-8 con marca de orden de bytes)"
                                  : "AL32UTF8 (UTF-8)";
    return Deteccion.JuegoCaracteres + " (un byte por carácter" +
           (Deteccion.JuegoCaracteres == "WE8MSWIN1252" ? ", de Windows)" : ")");
}

} // namespace

std::vector<std::string> LineasDeDeteccion(const TDeteccion& Deteccion,
                                           const std::vector<TColumnaCarga>& Columnas,
                                           const TOpcionesCarga& Carga,
                                           const TDatosGeneracion& Datos) {
    const std::set<std::string>& Dadas = Carga.Dadas;
    std::vector<std::string> Lineas;
    Lineas.push_back("terminador: " + std::string(Terminadores[Deteccion.Terminador].Opcion) +
                     (Dada(Dadas, {"--terminador"})
                          ? SiDada(true)
                          : " (" + Cantidad(Deteccion.LineasConCampos) + " de las " +
                                Cantidad(Deteccion.LineasMuestra) + " primeras líneas con los " +
                                Cantidad(Columnas.size()) + " campos de la tabla)"));
    Lineas.push_back(
        std::string("comillas: ") +
        (Deteccion.Comillas ? "sí" : "no se vieron; el archivo de control las admite") +
        SiDada(Dada(Dadas, {"--sin-comillas"})));
    Lineas.push_back(std::string("cabecera: ") +
                     (Deteccion.Cabecera ? "sí, la primera línea nombra las columnas" : "no") +
                     SiDada(Dada(Dadas, {"--cabecera", "--saltar"})));
    Lineas.push_back(std::string("fin de registro: ") + (Deteccion.CrLf ? "CR LF" : "LF") +
                     SiDada(Dada(Dadas, {"--fin-de-registro"})));
    Lineas.push_back("juego de caracteres: " + NombreJuego(Deteccion) +
                     SiDada(Dada(Dadas, {"--juego-caracteres"})));
    const bool MascaraDada = Dada(Dadas, {"--formato-fecha"});
    for (const TColumnaCarga& Columna : Columnas) {
        const std::string& Nombre = Columna.NombreDescrito;
        if (const auto Fecha = Deteccion.Fechas.find(Nombre); Fecha != Deteccion.Fechas.end()) {
            const TFechaDetectada& f = Fecha->second;
            Lineas.push_back(Nombre + ": " +
                             (f.Mascara.empty() ? f.Motivo + "; se deja la máscara común \"" +
                                                      Datos.FormatoFecha + "\""
                                                : f.Mascara) +
                             " " + Valores(f.Valores) +
                             SiDada(!f.Mascara.empty() &&
                                    (MascaraDada || Carga.Control.FormatosColumna.count(Nombre))));
        }
        if (const auto Coma = Deteccion.ComaDecimal.find(Nombre);
            Coma != Deteccion.ComaDecimal.end())
            Lineas.push_back(Nombre + ": coma decimal " + Valores(Coma->second));
        if (Deteccion.NumerosMezclados.count(Nombre))
            Lineas.push_back(Nombre + ": comas y puntos decimales mezclados; no se elige");
        if (const auto Larga = Deteccion.Longitudes.find(Nombre);
            Larga != Deteccion.Longitudes.end()) {
            std::string Linea = Nombre + ": " + Cantidad(Larga->second) + " bytes como mucho";
            if (Columna.Longitud > 0)
                Linea += Larga->second > Columna.Longitud
                             ? ", no caben en los " + Cantidad(Columna.Longitud) + " de la columna"
                             : ", la columna admite " + Cantidad(Columna.Longitud);
            Lineas.push_back(Linea);
        }
    }
    Lineas.push_back("registros cortos: " +
                     (Deteccion.RegistrosCortos == 0
                          ? std::string("ninguno")
                          : Cantidad(Deteccion.RegistrosCortos) +
                                (Deteccion.RegistrosCortos == 1 ? " línea" : " líneas") +
                                " con menos campos que columnas; TRAILING NULLCOLS"));
    if (Deteccion.Cortada)
        Lineas.push_back("lectura: una línea de más de 1 MiB la cortó");
    return Lineas;
}

void AplicarDeteccion(const TDeteccion& Deteccion, const TOpcionesCarga& Carga,
                      TDatosGeneracion& Datos, TOpcionesControl& Opciones) {
    const std::set<std::string>& Dadas = Carga.Dadas;
    if (!Dada(Dadas, {"--terminador"}))
        Datos.Terminador = Deteccion.Terminador;
    if (Deteccion.Cabecera && !Dada(Dadas, {"--cabecera", "--saltar"}))
        Opciones.Saltar = 1;
    if (Deteccion.CrLf && !Dada(Dadas, {"--fin-de-registro"}))
        Opciones.FinDeRegistroCrLf = true;
    if (!Dada(Dadas, {"--juego-caracteres"}))
        Opciones.JuegoCaracteres = Deteccion.JuegoCaracteres;
    if (!Dada(Dadas, {"--formato-fecha"})) {
        for (const auto& [Nombre, Fecha] : Deteccion.Fechas) {
            if (Fecha.Mascara.empty())
                continue;
            Opciones.FormatosColumna.emplace(Nombre, Fecha.Mascara);
            // Fractions of a second are read only by a TIMESTAMP clause.
            if (Fecha.Fraccion && Opciones.FormatoTimestamp.empty())
                Opciones.FormatoTimestamp = Fecha.Mascara;
        }
    }
    for (const auto& Coma : Deteccion.ComaDecimal)
        Opciones.ColumnasComaDecimal.insert(Coma.first);
    if (Deteccion.RegistrosCortos > 0)
        Opciones.TrailingNullcols = true;
}

TDeteccion InformarDeteccion(const TLectorPlano& Leer, const std::string& Tabla,
                             const std::string& Ruta, const std::vector<TColumnaCarga>& Columnas,
                             const TOpcionesCarga& Carga, const TDatosGeneracion& Datos,
                             std::ostream& Salida) {
    TLecturaDeteccion Lectura;
    Lectura.Lineas = Carga.LineasDeteccion;
    if (Carga.Dadas.count("--terminador"))
        Lectura.Terminador = Datos.Terminador;
    if (Carga.Dadas.count("--cabecera") || Carga.Dadas.count("--saltar"))
        Lectura.Saltar = Carga.Control.Saltar;
    const TDeteccion Deteccion = DetectarPlano(Leer, Columnas, Lectura);
    Salida << Visible(Tabla) << ": " << Cantidad(Deteccion.Lineas)
           << (Deteccion.Lineas == 1 ? " línea leída de " : " líneas leídas de ") << Visible(Ruta)
           << "\n";
    for (const std::string& Linea : LineasDeDeteccion(Deteccion, Columnas, Carga, Datos))
        Salida << Visible(Linea) << "\n";
    return Deteccion;
}
