#include "generation/ArchivoControl.h"

#include "generation/ReglasCargador.h"
#include "runtime/Paths.h"
#include "runtime/TextFile.h"

#include <iterator>

std::string CaracterTerminador(int Terminador) {
    const bool Valido = Terminador >= 0 && Terminador < static_cast<int>(std::size(Terminadores));
    return Valido ? Terminadores[Terminador].Caracter : "";
}

namespace {

// What follows a column's name: its length, its date mask or its conversion.
std::string Clausula(const TColumnaCarga& Columna, const TDatosGeneracion& Datos,
                     const TOpcionesControl& Opciones) {
    if (const std::size_t Longitud = LongitudCampo(Columna, Opciones))
        return " CHAR(" + std::to_string(Longitud) + ")";
    if (EsFecha(Columna.Tipo)) {
        const bool Timestamp = Columna.Timestamp && !Opciones.FormatoTimestamp.empty();
        const auto Propia = Opciones.FormatosColumna.find(Columna.NombreDescrito);
        const std::string& Mascara = Propia != Opciones.FormatosColumna.end() ? Propia->second
                                     : Timestamp ? Opciones.FormatoTimestamp
                                                 : Datos.FormatoFecha;
        return Timestamp ? ClausulaTimestamp(Columna, Mascara) : "   DATE \"" + Mascara + "\"";
    }
    if (EsNumero(Columna.Tipo) &&
        (Opciones.ComaDecimal || Opciones.ColumnasComaDecimal.count(Columna.NombreDescrito)))
        return ExpresionComaDecimal(Columna);
    return "";
}

} // namespace

void EscribirArchivoControl(const TDatosGeneracion& Datos, const TTablaCarga& Tabla,
                            const TOpcionesControl& Opciones, const runtime::HostProfile& Perfil) {
    runtime::forceDirectoryOf(Datos.ArchivoControl, Perfil);
    runtime::TextFile Archivo(Datos.ArchivoControl, Perfil);
    if (const std::string Options = LineaOptions(Opciones, Tabla); !Options.empty())
        Archivo.writeLine(Options);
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
