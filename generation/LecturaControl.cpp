#include "generation/LecturaControl.h"

#include "flatfile/Caracteres.h"
#include "generation/DecisionCarga.h"
#include "generation/ReglasCargador.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct TPieza {
    enum class TClase { palabra, comillasDobles, comillasSimples, signo, fin };
    TClase Clase;
    std::string Texto;
    std::size_t Linea;
};

// The control file's words, quoted strings and signs, in order.
std::vector<TPieza> Piezas(const std::string& Texto) {
    std::vector<TPieza> Leidas;
    std::size_t Linea = 1;
    for (std::size_t i = 0; i < Texto.size();) {
        const char c = Texto[i];
        if (c == '\n') {
            ++Linea;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '-' && i + 1 < Texto.size() && Texto[i + 1] == '-') {
            while (i < Texto.size() && Texto[i] != '\n')
                ++i;
        } else if (c == '"' || c == '\'') {
            // Inside a string its quote is doubled or, in a double-quoted SQL string, written
            // with a backslash.
            std::string Valor;
            const std::size_t Desde = Linea;
            for (++i;; ++i) {
                if (i >= Texto.size())
                    throw std::runtime_error("línea " + std::to_string(Desde) +
                                             ": unas comillas no se cierran");
                if (Texto[i] == '\n')
                    ++Linea;
                if (c == '"' && Texto[i] == '\\' && i + 1 < Texto.size() && Texto[i + 1] == '"') {
                    Valor += Texto[++i];
                } else if (Texto[i] == c && i + 1 < Texto.size() && Texto[i + 1] == c) {
                    Valor += Texto[++i];
                } else if (Texto[i] == c) {
                    ++i;
                    break;
                } else {
                    Valor += Texto[i];
                }
            }
            Leidas.push_back(
                {c == '"' ? TPieza::TClase::comillasDobles : TPieza::TClase::comillasSimples, Valor,
                 Desde});
        } else if (EsLetra(c) || EsDigito(c) || c == '_' || c == '$' || c == '#' ||
                   static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t Desde = i;
            while (i < Texto.size() &&
                   (EsLetra(Texto[i]) || EsDigito(Texto[i]) || Texto[i] == '_' || Texto[i] == '$' ||
                    Texto[i] == '#' || static_cast<unsigned char>(Texto[i]) >= 0x80))
                ++i;
            Leidas.push_back({TPieza::TClase::palabra, Texto.substr(Desde, i - Desde), Linea});
        } else {
            Leidas.push_back({TPieza::TClase::signo, std::string(1, c), Linea});
            ++i;
        }
    }
    Leidas.push_back({TPieza::TClase::fin, "", Linea});
    return Leidas;
}

class TLector {
public:
    explicit TLector(const std::string& Texto) : m_piezas(Piezas(Texto)) {}

    const TPieza& Actual() const { return m_piezas[m_i]; }

    bool Es(const char* Palabra) const {
        return Actual().Clase == TPieza::TClase::palabra &&
               IgualSinMayusculas(Actual().Texto, Palabra);
    }
    bool EsSigno(char Signo) const {
        return Actual().Clase == TPieza::TClase::signo && Actual().Texto[0] == Signo;
    }
    bool Tomar(const char* Palabra) {
        if (!Es(Palabra))
            return false;
        ++m_i;
        return true;
    }
    bool TomarSigno(char Signo) {
        if (!EsSigno(Signo))
            return false;
        ++m_i;
        return true;
    }

    [[noreturn]] void Rechazar(const std::string& Que) const {
        const TPieza& p = Actual();
        throw std::runtime_error("línea " + std::to_string(p.Linea) + ": " + Que +
                                 (p.Clase == TPieza::TClase::fin
                                      ? ", y el archivo se acaba"
                                      : ", no " + std::string(p.Texto) +
                                            "; comprobar solo lee las cláusulas que "
                                            "generar escribe"));
    }

    void Pedir(const char* Palabra) {
        if (!Tomar(Palabra))
            Rechazar(std::string("se esperaba ") + Palabra);
    }
    void PedirSigno(char Signo) {
        if (!TomarSigno(Signo))
            Rechazar(std::string("se esperaba \"") + Signo + "\"");
    }
    std::string Cadena(TPieza::TClase Clase, const char* Que) {
        if (Actual().Clase != Clase)
            Rechazar(std::string("se esperaba ") + Que);
        return m_piezas[m_i++].Texto;
    }
    // A string of the control file, in either quotes.
    std::string Literal(const char* Que) {
        if (Actual().Clase != TPieza::TClase::comillasDobles &&
            Actual().Clase != TPieza::TClase::comillasSimples)
            Rechazar(std::string("se esperaba ") + Que);
        return m_piezas[m_i++].Texto;
    }
    std::size_t Numero(const char* Que) {
        const std::string& t = Actual().Texto;
        if (Actual().Clase != TPieza::TClase::palabra || t.empty() || t.size() > 18 ||
            !std::all_of(t.begin(), t.end(), EsDigito))
            Rechazar(std::string("se esperaba ") + Que);
        ++m_i;
        return static_cast<std::size_t>(std::stoull(t));
    }
    // A name bare or in double quotes; a bare one stands for its letters in upper case.
    std::string Nombre(const char* Que) {
        if (Actual().Clase == TPieza::TClase::comillasDobles)
            return m_piezas[m_i++].Texto;
        if (Actual().Clase != TPieza::TClase::palabra)
            Rechazar(std::string("se esperaba ") + Que);
        std::string Mayusculas = m_piezas[m_i++].Texto;
        for (char& c : Mayusculas)
            c = Mayuscula(c);
        return Mayusculas;
    }

private:
    std::vector<TPieza> m_piezas;
    std::size_t m_i = 0;
};

// The model of a conversion generar writes for the field `Columna` (a decimal comma, or commas
// between thousands when `Millares`), or none: the text must be the writer's own for that model.
std::optional<std::string> ModeloConversion(const std::string& Expresion,
                                            const std::string& Columna, bool& Millares) {
    const std::size_t Fin = Expresion.rfind("', 'NLS_NUMERIC_CHARACTERS=");
    if (Fin == std::string::npos || Fin == 0)
        return std::nullopt;
    const std::size_t Desde = Expresion.rfind('\'', Fin - 1);
    if (Desde == std::string::npos)
        return std::nullopt;
    const std::string Modelo = Expresion.substr(Desde + 1, Fin - Desde - 1);
    const std::size_t DosPuntos = Expresion.find(':');
    if (Modelo.empty() || Modelo.find_first_not_of("9Dd") != std::string::npos ||
        DosPuntos == std::string::npos)
        return std::nullopt;
    // The bind variable, as the field names the column: quoted, or in capitals when not.
    const std::size_t FinVariable = Expresion.find_first_of(",)", DosPuntos);
    std::string Escrita;
    for (char c : Expresion.substr(DosPuntos + 1, FinVariable - DosPuntos - 1))
        if (c != '\\')
            Escrita += c;
    std::string Variable = Escrita;
    if (Variable.size() >= 2 && Variable.front() == '"' && Variable.back() == '"')
        Variable = Variable.substr(1, Variable.size() - 2);
    else
        for (char& c : Variable)
            c = Mayuscula(c);
    if (Variable != Columna)
        return std::nullopt;
    const auto SinEscapes = [](const std::string& Texto) {
        std::string Limpio;
        for (std::size_t i = 0; i < Texto.size(); ++i)
            if (!(Texto[i] == '\\' && i + 1 < Texto.size() && Texto[i + 1] == '"'))
                Limpio += Texto[i];
        return Limpio;
    };
    const std::string Leida = SinEscapes(" \"" + Expresion + "\"");
    for (const bool EnMillares : {false, true}) {
        const std::string Escrito = EnMillares ? ExpresionMillaresComa(Escrita, Modelo)
                                               : ExpresionComaDecimal(Escrita, Modelo);
        if (SinEscapes(Escrito) == Leida) {
            Millares = EnMillares;
            return Modelo;
        }
    }
    return std::nullopt;
}

} // namespace

TControlLeido LeerArchivoControl(const std::string& Texto) {
    TLector l(Texto);
    TControlLeido Leido;
    using C = TPieza::TClase;
    if (l.Tomar("OPTIONS")) {
        // The sizes of the bind array change nothing of how a record reads.
        l.PedirSigno('(');
        do {
            const bool Saltar = l.Tomar("SKIP");
            if (!Saltar && !l.Tomar("BINDSIZE") && !l.Tomar("READSIZE"))
                l.Rechazar("se esperaba SKIP, BINDSIZE o READSIZE");
            l.PedirSigno('=');
            const std::size_t Numero = l.Numero("un número");
            if (Saltar)
                Leido.Saltar = Numero;
        } while (l.TomarSigno(','));
        l.PedirSigno(')');
    }
    l.Pedir("LOAD");
    l.Pedir("DATA");
    if (l.Tomar("CHARACTERSET"))
        Leido.JuegoCaracteres = l.Cadena(C::palabra, "el nombre del juego de caracteres");
    l.Pedir("INFILE");
    Leido.ArchivoPlano = l.Literal("la ruta del archivo plano entre comillas");
    if (l.Actual().Clase == C::comillasDobles) {
        if (l.Actual().Texto != "str '\\r\\n'")
            l.Rechazar("se esperaba \"str '\\r\\n'\"");
        l.Cadena(C::comillasDobles, "");
        Leido.FinCrLf = true;
    }
    for (const char* Archivo : {"BADFILE", "DISCARDFILE"}) {
        if (l.Tomar(Archivo))
            l.Literal("una ruta entre comillas");
    }
    l.Pedir("INTO");
    l.Pedir("TABLE");
    Leido.Tabla = l.Nombre("el nombre de la tabla");
    if (l.TomarSigno('.'))
        Leido.Tabla += "." + l.Nombre("el nombre de la tabla");
    if (!(l.Tomar("APPEND") || l.Tomar("INSERT") || l.Tomar("REPLACE") || l.Tomar("TRUNCATE")))
        l.Rechazar("se esperaba APPEND, INSERT, REPLACE o TRUNCATE");
    l.Pedir("FIELDS");
    l.Pedir("TERMINATED");
    l.Pedir("BY");
    const std::string Terminador = l.Literal("el terminador entre comillas");
    if (Terminador.size() != 1)
        l.Rechazar("se esperaba un terminador de un carácter");
    Leido.Terminador = Terminador[0];
    if (l.Tomar("OPTIONALLY")) {
        l.Pedir("ENCLOSED");
        l.Pedir("BY");
        if (l.Literal("'\"'") != "\"")
            l.Rechazar("se esperaba '\"'");
        Leido.Comillas = true;
    }
    if (l.Tomar("TRAILING")) {
        l.Pedir("NULLCOLS");
        Leido.TrailingNullcols = true;
    }
    l.PedirSigno('(');
    do {
        TCampoControl Campo;
        Campo.Nombre = l.Nombre("el nombre de una columna");
        if (l.Tomar("CHAR")) {
            l.PedirSigno('(');
            Campo.Clausula = TCampoControl::TClausula::caracteres;
            Campo.Longitud = l.Numero("la longitud de CHAR");
            l.PedirSigno(')');
        } else if (l.Tomar("DATE")) {
            Campo.Clausula = TCampoControl::TClausula::fecha;
            Campo.Mascara = l.Literal("la máscara entre comillas");
        } else if (l.Tomar("TIMESTAMP")) {
            if (l.Tomar("WITH")) {
                l.Tomar("LOCAL");
                l.Pedir("TIME");
                l.Pedir("ZONE");
            }
            Campo.Clausula = TCampoControl::TClausula::timestamp;
            Campo.Mascara = l.Literal("la máscara entre comillas");
        } else if (l.Actual().Clase == C::comillasDobles) {
            bool Millares = false;
            const auto Modelo = ModeloConversion(l.Actual().Texto, Campo.Nombre, Millares);
            if (!Modelo)
                l.Rechazar("se esperaba la conversión de números que generar escribe");
            l.Cadena(C::comillasDobles, "");
            Campo.Clausula = Millares ? TCampoControl::TClausula::millaresComa
                                      : TCampoControl::TClausula::comaDecimal;
            Campo.Modelo = *Modelo;
        }
        Leido.Campos.push_back(Campo);
    } while (l.TomarSigno(','));
    l.PedirSigno(')');
    if (l.Actual().Clase != C::fin)
        l.Rechazar("se esperaba el final del archivo");
    return Leido;
}

std::vector<TTratamiento> TratamientosDeControl(const TControlLeido& Control,
                                                const TTablaCarga& Tabla) {
    const std::vector<TColumnaPlano> Columnas = ColumnasPlano(Tabla.Columnas);
    std::vector<TTratamiento> Decididos;
    for (const TCampoControl& Campo : Control.Campos) {
        // A bare name stands for its upper case, which a database whose names ignore case
        // matches in any.
        const auto Columna =
            std::find_if(Columnas.begin(), Columnas.end(), [&](const TColumnaPlano& c) {
                return c.Nombre == Campo.Nombre || IgualSinMayusculas(c.Nombre, Campo.Nombre);
            });
        if (Columna == Columnas.end())
            throw std::runtime_error("la tabla no tiene la columna " + Campo.Nombre +
                                     " del archivo de control");
        TTratamiento t;
        t.Columna = *Columna;
        t.PuedeFaltar = Control.TrailingNullcols;
        using TClausula = TCampoControl::TClausula;
        const bool Fecha = Columna->Clase == TClaseColumna::fecha;
        switch (Campo.Clausula) {
        case TClausula::caracteres:
            t.LongitudCampo = Campo.Longitud;
            break;
        case TClausula::fecha:
        case TClausula::timestamp:
            if (!Fecha)
                throw std::runtime_error("la columna " + Campo.Nombre + " no es de fecha");
            t.Timestamp = Campo.Clausula == TClausula::timestamp;
            t.Mascara = Campo.Mascara;
            break;
        case TClausula::comaDecimal:
            t.Numero.ModeloComaDecimal = Campo.Modelo;
            break;
        case TClausula::millaresComa:
            t.Numero.ModeloMillaresComa = Campo.Modelo;
            break;
        case TClausula::ninguna:
            // A date column without a mask is read by the session's default format, which
            // comprobar does not know.
            if (Fecha)
                throw std::runtime_error("la columna de fecha " + Campo.Nombre +
                                         " no tiene máscara en el archivo de control");
            break;
        }
        Decididos.push_back(t);
    }
    return Decididos;
}

TFormaRegistros FormaDeControl(const TControlLeido& Control, const runtime::HostProfile& Perfil) {
    return {Control.Terminador,     Control.Comillas, Control.FinCrLf,
            Perfil.loaderRecordEnd, Control.Saltar,   Control.JuegoCaracteres};
}
