#include "generation/ReglasCargador.h"

#include "database/OracleNames.h"
#include "flatfile/Tratamiento.h"
#include "generation/ArchivoControl.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

using database::FieldType;
using database::TimeZone;

namespace {

// The loader's defaults (Utilities, "BINDSIZE" and "READSIZE"): a record whose fields need more
// than the bind array holds does not load without both given.
constexpr std::size_t BindsizePorOmision = 256000;
// A delimited field without a length takes 255 bytes ("CHAR": "Delimited fields").
// Beside each varying field the bind array keeps its length, 2 bytes on most systems and 3 on a
// few ("Calculations to Determine Bind Array Size"); counting 3 is never short.
constexpr std::size_t IndicadorDeLongitud = 3;
// A record's end, CR LF at most.
constexpr std::size_t FinDeRegistro = 2;

// A number of no fixed precision keeps 38 significant digits ("Numeric Data Types"); a model
// with as many on each side of the decimal character reads any of them written without an
// exponent.
constexpr int DigitosSinPrecision = 38;

// The character sets of the Globalization Support Guide's "Locale Data" (Asian, European, Middle
// Eastern and universal sets), with UTF16, which the loader takes for a data file
// ("Handling Different Character Encoding Schemes").
constexpr std::string_view JuegosDeCaracteres[] = {
    "AL16UTF16",
    "AL32UTF8",
    "AR8ADOS710",
    "AR8ADOS710T",
    "AR8ADOS720",
    "AR8ADOS720T",
    "AR8APTEC715",
    "AR8APTEC715T",
    "AR8ARABICMAC",
    "AR8ARABICMACS",
    "AR8ARABICMACT",
    "AR8ASMO708PLUS",
    "AR8ASMO8X",
    "AR8EBCDIC420S",
    "AR8EBCDICX",
    "AR8HPARABIC8T",
    "AR8ISO8859P6",
    "AR8MSWIN1256",
    "AR8MUSSAD768",
    "AR8MUSSAD768T",
    "AR8NAFITHA711",
    "AR8NAFITHA711T",
    "AR8NAFITHA721",
    "AR8NAFITHA721T",
    "AR8SAKHR706",
    "AR8SAKHR707",
    "AR8SAKHR707T",
    "AR8XBASIC",
    "AZ8ISO8859P9E",
    "BG8MSWIN",
    "BG8PC437S",
    "BLT8CP921",
    "BLT8EBCDIC1112",
    "BLT8EBCDIC1112S",
    "BLT8ISO8859P13",
    "BLT8MSWIN1257",
    "BLT8PC775",
    "BN8BSCII",
    "CDN8PC863",
    "CEL8ISO8859P14",
    "CL8BS2000",
    "CL8EBCDIC1025",
    "CL8EBCDIC1025C",
    "CL8EBCDIC1025R",
    "CL8EBCDIC1025S",
    "CL8EBCDIC1025X",
    "CL8EBCDIC1158",
    "CL8EBCDIC1158R",
    "CL8ISO8859P5",
    "CL8ISOIR111",
    "CL8KOI8R",
    "CL8KOI8T",
    "CL8KOI8U",
    "CL8MACCYRILLIC",
    "CL8MACCYRILLICS",
    "CL8MSWIN1251",
    "D7DEC",
    "D7SIEMENS9780X",
    "D8BS2000",
    "D8EBCDIC1141",
    "D8EBCDIC273",
    "DK7SIEMENS9780X",
    "DK8BS2000",
    "DK8EBCDIC1142",
    "DK8EBCDIC277",
    "E7DEC",
    "E7SIEMENS9780X",
    "E8BS2000",
    "EE8BS2000",
    "EE8EBCDIC870",
    "EE8EBCDIC870C",
    "EE8EBCDIC870S",
    "EE8ISO8859P2",
    "EE8MACCE",
    "EE8MACCES",
    "EE8MACCROATIAN",
    "EE8MACCROATIANS",
    "EE8MSWIN1250",
    "EE8PC852",
    "EL8DEC",
    "EL8EBCDIC423R",
    "EL8EBCDIC875",
    "EL8EBCDIC875R",
    "EL8GCOS7",
    "EL8ISO8859P7",
    "EL8MACGREEK",
    "EL8MACGREEKS",
    "EL8MSWIN1253",
    "EL8PC437S",
    "EL8PC737",
    "EL8PC851",
    "EL8PC869",
    "ET8MSWIN923",
    "F7DEC",
    "F7SIEMENS9780X",
    "F8BS2000",
    "F8EBCDIC1147",
    "F8EBCDIC297",
    "HU8ABMOD",
    "HU8CWI2",
    "I7DEC",
    "I7SIEMENS9780X",
    "I8EBCDIC1144",
    "I8EBCDIC280",
    "IN8ISCII",
    "IS8PC861",
    "IW7IS960",
    "IW8EBCDIC1086",
    "IW8EBCDIC424",
    "IW8EBCDIC424S",
    "IW8ISO8859P8",
    "IW8MACHEBREW",
    "IW8MACHEBREWS",
    "IW8MSWIN1255",
    "IW8PC1507",
    "JA16DBCS",
    "JA16EBCDIC930",
    "JA16EUC",
    "JA16EUCTILDE",
    "JA16EUCYEN",
    "JA16MACSJIS",
    "JA16SJIS",
    "JA16SJISTILDE",
    "JA16SJISYEN",
    "JA16VMS",
    "KO16DBCS",
    "KO16KSC5601",
    "KO16KSCCS",
    "KO16MSWIN949",
    "LA8ISO6937",
    "LA8PASSPORT",
    "LT8MSWIN921",
    "LT8PC772",
    "LT8PC774",
    "LV8PC1117",
    "LV8PC8LR",
    "LV8RST104090",
    "N7SIEMENS9780X",
    "N8PC865",
    "NDK7DEC",
    "NE8ISO8859P10",
    "NEE8ISO8859P4",
    "NL7DEC",
    "RU8BESTA",
    "RU8PC855",
    "RU8PC866",
    "S7DEC",
    "S7SIEMENS9780X",
    "S8BS2000",
    "S8EBCDIC1143",
    "S8EBCDIC278",
    "SE8ISO8859P3",
    "SF7ASCII",
    "SF7DEC",
    "TH8MACTHAI",
    "TH8MACTHAIS",
    "TH8TISASCII",
    "TH8TISEBCDIC",
    "TH8TISEBCDICS",
    "TR7DEC",
    "TR8DEC",
    "TR8EBCDIC1026",
    "TR8EBCDIC1026S",
    "TR8MACTURKISH",
    "TR8MACTURKISHS",
    "TR8MSWIN1254",
    "TR8PC857",
    "US7ASCII",
    "US8BS2000",
    "US8ICL",
    "US8PC437",
    "UTF16",
    "UTF8",
    "UTFE",
    "VN8MSWIN1258",
    "VN8VN3",
    "WE8BS2000",
    "WE8BS2000E",
    "WE8BS2000L5",
    "WE8DEC",
    "WE8DG",
    "WE8EBCDIC1047",
    "WE8EBCDIC1047E",
    "WE8EBCDIC1140",
    "WE8EBCDIC1140C",
    "WE8EBCDIC1145",
    "WE8EBCDIC1146",
    "WE8EBCDIC1148",
    "WE8EBCDIC1148C",
    "WE8EBCDIC284",
    "WE8EBCDIC285",
    "WE8EBCDIC37",
    "WE8EBCDIC37C",
    "WE8EBCDIC500",
    "WE8EBCDIC500C",
    "WE8EBCDIC871",
    "WE8EBCDIC924",
    "WE8GCOS7",
    "WE8HP",
    "WE8ICL",
    "WE8ISICL",
    "WE8ISO8859P1",
    "WE8ISO8859P15",
    "WE8ISO8859P9",
    "WE8MACROMAN8",
    "WE8MACROMAN8S",
    "WE8MSWIN1252",
    "WE8NCR4970",
    "WE8NEXTSTEP",
    "WE8PC850",
    "WE8PC858",
    "WE8PC860",
    "WE8ROMAN8",
    "ZHS16CGB231280",
    "ZHS16DBCS",
    "ZHS16GBK",
    "ZHS16MACCGB231280",
    "ZHS32GB18030",
    "ZHT16BIG5",
    "ZHT16CCDC",
    "ZHT16DBCS",
    "ZHT16DBT",
    "ZHT16HKSCS",
    "ZHT16HKSCS31",
    "ZHT16MSWIN950",
    "ZHT32EUC",
    "ZHT32SOPS",
    "ZHT32TRIS",
};
static_assert(database::isWordList(JuegosDeCaracteres), "a word list");
constexpr database::WordList ListaJuegos(JuegosDeCaracteres);

std::string Mayusculas(std::string_view Texto) {
    return database::oracleUnquotedName(Texto);
}

std::string Lista(const std::vector<std::string>& Nombres) {
    std::string Texto;
    for (const std::string& Nombre : Nombres)
        Texto += (Texto.empty() ? "" : ", ") + Nombre;
    return Texto;
}

// What a password holds that the loader reads as part of the login's syntax (/ ends the user,
// @ starts the server) or as the end of its argument.
bool NecesitaComillas(const std::string& Password) {
    return Password.find_first_of("@/ \t'") != std::string::npos;
}

} // namespace

std::string ConEscapes(const std::string& Texto) {
    std::string Escrito;
    for (char c : Texto)
        Escrito += c == '"' ? std::string("\\\"") : std::string(1, c);
    return Escrito;
}

namespace {

// The bind variable that names the column as the field does; inside the SQL string a double
// quote is written with a backslash ("Applying SQL Operators to Fields").
std::string VariableDe(const std::string& Nombre) {
    return ":" + ConEscapes(Nombre);
}

} // namespace

std::size_t LongitudCampo(const TColumnaCarga& Columna, const TOpcionesControl& Opciones) {
    if (Columna.Tipo == FieldType::ftString && Columna.Longitud > LongitudPorOmision)
        return Columna.Longitud;
    return Columna.Tipo == FieldType::ftMemo ? Opciones.LongitudLob : 0;
}

std::string ModeloNumero(const TColumnaCarga& Columna) {
    const bool SinPrecision = Columna.Precision <= 0;
    const int Enteros =
        SinPrecision ? DigitosSinPrecision : std::max(Columna.Precision - Columna.Escala, 1);
    const int Decimales = SinPrecision ? DigitosSinPrecision : std::max(Columna.Escala, 0);
    const std::string Modelo(static_cast<std::size_t>(Enteros), '9');
    return Decimales == 0 ? Modelo
                          : Modelo + "D" + std::string(static_cast<std::size_t>(Decimales), '9');
}

std::string ExpresionComaDecimal(const std::string& Nombre, const std::string& Modelo) {
    const std::string Variable = VariableDe(Nombre);
    // Dots are dropped only where they group thousands; a value with any other dot goes to
    // TO_NUMBER whole, and its model, which has no group separator, rejects it instead of
    // reading 3.5 as 35. The dot is written [.]: a backslash is the loader's escape.
    return " \"TO_NUMBER(CASE WHEN REGEXP_LIKE(" + Variable +
           ", '^ *-?[0-9]{1,3}([.][0-9]{3})+(,[0-9]*)? *$') THEN REPLACE(" + Variable +
           ", '.') ELSE " + Variable + " END, '" + Modelo + "', 'NLS_NUMERIC_CHARACTERS='',.''')\"";
}

std::string ExpresionMillaresComa(const std::string& Nombre, const std::string& Modelo) {
    return " \"TO_NUMBER(REPLACE(" + VariableDe(Nombre) + ", ','), '" + Modelo +
           "', 'NLS_NUMERIC_CHARACTERS=''.,''')\"";
}

std::string ClausulaTimestamp(const TColumnaCarga& Columna, const std::string& Mascara) {
    // The loader's datetime types ("Datetime and Interval Data Types"); TZH:TZM reads the
    // offset, TZR a region.
    const std::string Tipo = Columna.Zona == TimeZone::stored  ? "TIMESTAMP WITH TIME ZONE"
                             : Columna.Zona == TimeZone::local ? "TIMESTAMP WITH LOCAL TIME ZONE"
                                                               : "TIMESTAMP";
    const std::string EnMayusculas = Mayusculas(Mascara);
    const bool NombraLaZona = EnMayusculas.find("TZH") != std::string::npos ||
                              EnMayusculas.find("TZR") != std::string::npos;
    const bool ConZona = Columna.Zona != TimeZone::none && !NombraLaZona;
    return "   " + Tipo + " \"" + Mascara + (ConZona ? " TZH:TZM" : "") + "\"";
}

std::string LineaOptions(const TOpcionesControl& Opciones, const TTablaCarga& Tabla) {
    std::vector<std::string> Parametros;
    if (Opciones.Saltar > 0)
        Parametros.push_back("SKIP=" + std::to_string(Opciones.Saltar));
    // Only a LOB length makes a record this long that the columns alone do not show.
    if (Opciones.LongitudLob > 0) {
        std::size_t Registro = FinDeRegistro;
        for (const TColumnaCarga& Columna : Tabla.Columnas) {
            const std::size_t Propia = LongitudCampo(Columna, Opciones);
            Registro += (Propia > 0 ? Propia : LongitudPorOmision) + IndicadorDeLongitud;
        }
        if (Registro > BindsizePorOmision) {
            Parametros.push_back("BINDSIZE=" + std::to_string(Registro));
            Parametros.push_back("READSIZE=" + std::to_string(Registro));
        }
    }
    return Parametros.empty() ? std::string() : "OPTIONS (" + Lista(Parametros) + ")";
}

bool EsJuegoDeCaracteres(std::string_view Juego) {
    return ListaJuegos.contains(Juego);
}

bool AcabaEnEscape(std::string_view Texto) {
    return !Texto.empty() && Texto.back() == '\\';
}

void ComprobarComaDecimal(const TDatosGeneracion& Datos, const TOpcionesControl& Opciones) {
    const bool ComaDecimal = Opciones.ComaDecimal || !Opciones.ColumnasComaDecimal.empty();
    if (ComaDecimal && CaracterTerminador(Datos.Terminador) == "," && !Datos.IncluirOptionally)
        throw std::runtime_error("La coma decimal no puede ir con el terminador coma y sin "
                                 "comillas: cada número se partiría en dos campos");
}

std::optional<std::string> AvisoTerminadorBlanco(const TDatosGeneracion& Datos) {
    const std::string Terminador = CaracterTerminador(Datos.Terminador);
    if (!Datos.IncluirOptionally || (Terminador != " " && Terminador != "\t"))
        return std::nullopt;
    return "aviso: con el terminador " + std::string(Terminador == " " ? "espacio" : "tabulador") +
           " y OPTIONALLY ENCLOSED BY, el cargador salta los blancos del principio de cada campo "
           "sin comillas, así que de dos terminadores seguidos el segundo no cierra un campo "
           "vacío y las columnas siguientes se corren (SQL*Loader, \"Fields Using OPTIONALLY "
           "ENCLOSED BY with TERMINATED BY\"); un campo vacío ha de ir entre comillas, o use "
           "--sin-comillas";
}

void ComprobarColumnasCargables(const TTablaCarga& Tabla) {
    if (Tabla.Columnas.empty() && !Tabla.Omitidas.empty())
        throw std::runtime_error("La tabla no tiene columnas que el cargador pueda cargar de un "
                                 "archivo plano: " +
                                 Lista(Tabla.Omitidas) +
                                 " son de tipos de objeto, REF o colecciones");
}

std::optional<std::string> AvisoColumnasOmitidas(const std::vector<std::string>& Omitidas) {
    if (Omitidas.empty())
        return std::nullopt;
    return "aviso: el archivo de control deja fuera " +
           std::string(Omitidas.size() == 1 ? "la columna " : "las columnas ") + Lista(Omitidas) +
           ", de tipos que el cargador no lee de un campo de texto (objetos, REF, colecciones)";
}

void ComprobarPasswordCargador(const std::string& Password) {
    // The double quote is the password's own delimiter and no Oracle password holds one.
    if (Password.find('"') != std::string::npos)
        throw std::runtime_error("Password no válido: el cargador no lee una password con "
                                 "comillas dobles en su línea de órdenes (--pedir-password o "
                                 "--cartera no la escriben en el guion)");
}

std::string LoginCargador(const TDatosGeneracion& Datos, TLoginCargador Login) {
    switch (Login) {
    case TLoginCargador::cartera:
        return "/@" + Datos.Servidor;
    case TLoginCargador::pedir:
        return Datos.Usuario + "@" + Datos.Servidor;
    case TLoginCargador::password:
        break;
    }
    ComprobarPasswordCargador(Datos.Password);
    const std::string Password =
        NecesitaComillas(Datos.Password) ? "\"" + Datos.Password + "\"" : Datos.Password;
    return Datos.Usuario + "/" + Password + "@" + Datos.Servidor;
}
