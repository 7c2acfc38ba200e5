#include "generation/ArchivoControl.h"

#include "runtime/Paths.h"
#include "runtime/TextFile.h"

#include <iterator>

std::string CaracterTerminador(int Terminador) {
    const bool Valido = Terminador >= 0 && Terminador < static_cast<int>(std::size(Terminadores));
    return Valido ? Terminadores[Terminador].Caracter : "";
}

namespace {

using database::FieldType;

// The longest field the loader takes when the control file gives no length.
constexpr std::size_t LongitudPorOmision = 255;

// A number written with a decimal comma and, maybe, dots between thousands, whatever the
// session's NLS settings: the dots are dropped and the comma is the decimal character that the
// format's D stands for. The format has the 38 digits a NUMBER holds.
std::string ComaDecimal(const std::string& Nombre) {
    // The bind variable names the column as the field does; inside the SQL string a double
    // quote is written with a backslash.
    std::string Variable;
    for (char c : Nombre)
        Variable += c == '"' ? std::string("\\\"") : std::string(1, c);
    return " \"TO_NUMBER(REPLACE(:" + Variable +
           ", '.'), '9999999999999999999999999999D9999999999', "
           "'NLS_NUMERIC_CHARACTERS='',.''')\"";
}

// What follows a column's name: its length, its date mask or its conversion.
std::string Clausula(const TColumnaCarga& Columna, const TDatosGeneracion& Datos,
                     const TOpcionesControl& Opciones) {
    if (Columna.Tipo == FieldType::ftString && Columna.Longitud > LongitudPorOmision)
        return " CHAR(" + std::to_string(Columna.Longitud) + ")";
    if (Columna.Tipo == FieldType::ftMemo && Opciones.LongitudLob > 0)
        return " CHAR(" + std::to_string(Opciones.LongitudLob) + ")";
    if (EsFecha(Columna.Tipo)) {
        const bool Timestamp = Columna.Timestamp && !Opciones.FormatoTimestamp.empty();
        const auto Propia = Opciones.FormatosColumna.find(Columna.NombreDescrito);
        const std::string& Mascara = Propia != Opciones.FormatosColumna.end() ? Propia->second
                                     : Timestamp ? Opciones.FormatoTimestamp
                                                 : Datos.FormatoFecha;
        return std::string(Timestamp ? "   TIMESTAMP \"" : "   DATE \"") + Mascara + "\"";
    }
    if (EsNumero(Columna.Tipo) &&
        (Opciones.ComaDecimal || Opciones.ColumnasComaDecimal.count(Columna.NombreDescrito)))
        return ComaDecimal(Columna.Nombre);
    return "";
}

} // namespace

void EscribirArchivoControl(const TDatosGeneracion& Datos, const TTablaCarga& Tabla,
                            const TOpcionesControl& Opciones, const runtime::HostProfile& Perfil) {
    runtime::forceDirectoryOf(Datos.ArchivoControl, Perfil);
    runtime::TextFile Archivo(Datos.ArchivoControl, Perfil);
    if (Opciones.Saltar > 0)
        Archivo.writeLine("OPTIONS (SKIP=" + std::to_string(Opciones.Saltar) + ")");
    Archivo.writeLine("LOAD DATA");
    if (!Opciones.JuegoCaracteres.empty())
        Archivo.writeLine("CHARACTERSET " + Opciones.JuegoCaracteres);
    // The escapes stand for CR and LF: the loader reads them so in a record terminator.
    Archivo.writeLine("INFILE \"" + Datos.ArchivoPlano + "\"" +
                      (Opciones.FinDeRegistroCrLf ? " \"str '\\r\\n'\"" : ""));
    if (!Opciones.ArchivoMalo.empty())
        Archivo.writeLine("BADFILE \"" + Opciones.ArchivoMalo + "\"");
    if (!Opciones.ArchivoDescartes.empty())
        Archivo.writeLine("DISCARDFILE \"" + Opciones.ArchivoDescartes + "\"");
    Archivo.writeLine("INTO TABLE " + Tabla.Nombre + " " +
                      Metodos[static_cast<int>(Opciones.Metodo)].Palabra);
    Archivo.writeLine("FIELDS TERMINATED BY \"" + CaracterTerminador(Datos.Terminador) + "\"");
    if (Datos.IncluirOptionally)
        Archivo.writeLine("OPTIONALLY ENCLOSED BY '\"'");
    if (Opciones.TrailingNullcols)
        Archivo.writeLine("TRAILING NULLCOLS");
    Archivo.writeLine("(");

    std::string Separador;
    for (const auto& Columna : Tabla.Columnas) {
        Archivo.write(Separador + "        " + Columna.Nombre + Clausula(Columna, Datos, Opciones));
        Separador = "," + Perfil.lineEnd;
    }
    Archivo.writeLine("  )");
    Archivo.close();
}
