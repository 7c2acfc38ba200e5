#include "generation/NombreCargador.h"

#include "database/Driver.h"
#include "database/OracleNames.h"
#include "generation/ReglasCargador.h"

#include <stdexcept>
#include <string_view>

namespace {

// Words of the loader's own control-file language. Current loaders reserve CONSTANT and ZONE;
// older ones, such as the "sqlldr73" executable, reserved their keywords as well, which their
// manuals list beside the SQL words. Quoting them is harmless for a newer loader.
constexpr std::string_view PalabrasCargador[] = {
    "APPEND",        "BADDN",      "BADFILE",      "BEGINDATA",   "BFILE",       "BLANKS",
    "BLOCKSIZE",     "BYTEINT",    "CHARACTERSET", "CONCATENATE", "CONSTANT",    "CONTINUEIF",
    "CONTINUE_LOAD", "COUNT",      "DATA",         "DEFAULTIF",   "DISCARDDN",   "DISCARDFILE",
    "DISCARDMAX",    "DISCARDS",   "DOUBLE",       "ENCLOSED",    "EOF",         "EXCEPTIONS",
    "EXTERNAL",      "FIELDS",     "FIXED",        "FORMAT",      "GENERATED",   "GRAPHIC",
    "INDDN",         "INDEXES",    "INFILE",       "LAST",        "LOAD",        "LOBFILE",
    "LOG",           "MAX",        "NESTED",       "NEXT",        "NO",          "NULLCOLS",
    "NULLIF",        "OBJECT",     "OID",          "OPTIONALLY",  "OPTIONS",     "PART",
    "PARTITION",     "PIECED",     "POSITION",     "PRESERVE",    "READBUFFERS", "READSIZE",
    "RECLEN",        "RECNUM",     "RECORD",       "RECOVERABLE", "REENABLE",    "REF",
    "REPLACE",       "RESUME",     "SDF",          "SEQUENCE",    "SID",         "SINGLEROW",
    "SKIP",          "SORTDEVT",   "SORTED",       "SORTNUM",     "STORAGE",     "STREAM",
    "SUBPARTITION",  "TERMINATED", "THIS",         "TRAILING",    "TRUNCATE",    "UNLOAD",
    "UNRECOVERABLE", "USING",      "VARCHARC",     "VARGRAPHIC",  "VARIABLE",    "VARRAW",
    "VARRAWC",       "VARRAY",     "WHEN",         "WHITESPACE",  "WORKDDN",     "YES",
    "ZONE",          "ZONED",
};
static_assert(database::isWordList(PalabrasCargador), "a word list");
constexpr database::WordList ListaCargador(PalabrasCargador);

bool EsReservada(std::string_view Nombre) {
    return database::isOracleReservedWord(Nombre) || ListaCargador.contains(Nombre);
}

// A name Oracle cannot hold would load into another object, or not parse at all.
void ComprobarNombre(std::string_view Nombre) {
    switch (database::oracleNameFault(Nombre)) {
    case database::OracleNameFault::quote:
        throw std::runtime_error("Oracle no admite el nombre " + std::string(Nombre) +
                                 ": un nombre no puede llevar comillas dobles ni el carácter NUL");
    case database::OracleNameFault::tooLong:
        throw std::runtime_error("Oracle no admite el nombre " + std::string(Nombre) +
                                 ": pasa de " + std::to_string(database::oracleNameMaxBytes) +
                                 " bytes");
    case database::OracleNameFault::none:
        break;
    }
    // Such a name is always written in quotes, which its backslash could escape.
    if (AcabaEnEscape(Nombre))
        throw std::runtime_error("El nombre " + std::string(Nombre) +
                                 " acaba en una barra invertida, que el cargador leería como "
                                 "escape de las comillas que lo cierran");
}

std::string NombreParte(std::string_view Nombre, bool IgnoraMayusculas) {
    ComprobarNombre(Nombre);
    const bool Identificador = database::isOracleIdentifierShaped(Nombre, IgnoraMayusculas);
    if (Identificador && !EsReservada(Nombre))
        return std::string(Nombre);
    // A reserved word needs the quotes only to get past the parser: the Oracle name it stands for
    // has the word's unquoted spelling, upper case.
    if (Identificador && IgnoraMayusculas)
        return database::quotedIdentifier(database::oracleUnquotedName(Nombre));
    return database::quotedIdentifier(Nombre);
}

} // namespace

std::string NombreColumnaCargador(const std::string& Nombre, bool IgnoraMayusculas) {
    return NombreParte(Nombre, IgnoraMayusculas);
}

std::string NombreTablaCargador(const std::string& Nombre, bool IgnoraMayusculas) {
    const auto Partes = IgnoraMayusculas ? std::nullopt : database::oracleOwnerAndTable(Nombre);
    if (!Partes)
        return NombreParte(Nombre, IgnoraMayusculas);
    return NombreParte(Partes->first, false) + '.' + NombreParte(Partes->second, false);
}
