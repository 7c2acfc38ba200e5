#include "generation/ArchivoControl.h"

#include "generation/DecisionCarga.h"
#include "runtime/Paths.h"
#include "runtime/TextFile.h"

#include <iterator>

std::string CaracterTerminador(int Terminador) {
    const bool Valido = Terminador >= 0 && Terminador < static_cast<int>(std::size(Terminadores));
    return Valido ? Terminadores[Terminador].Caracter : "";
}

namespace {

// A number written with a decimal comma and, maybe, dots between thousands, whatever the
// session's NLS settings: the dots are dropped and the comma is the decimal character that the
// model's D stands for.
std::string ComaDecimal(const std::string& Nombre, const std::string& Modelo) {
    // The bind variable names the column as the field does; inside the SQL string a double
    // quote is written with a backslash.
    std::string Variable;
    for (char c : Nombre)
        Variable += c == '"' ? std::string("\\\"") : std::string(1, c);
    return " \"TO_NUMBER(REPLACE(:" + Variable + ", '.'), '" + Modelo +
           "', 'NLS_NUMERIC_CHARACTERS='',.''')\"";
}

// What follows a column's name: its length, its date mask or its conversion.
std::string Clausula(const std::string& Nombre, const TTratamiento& Tratamiento) {
    if (Tratamiento.LongitudCampo > 0)
        return " CHAR(" + std::to_string(Tratamiento.LongitudCampo) + ")";
    if (Tratamiento.Columna.Clase == TClaseColumna::fecha)
        return std::string(Tratamiento.Timestamp ? "   TIMESTAMP \"" : "   DATE \"") +
               Tratamiento.Mascara + "\"";
    if (!Tratamiento.Numero.ModeloComaDecimal.empty())
        return ComaDecimal(Nombre, Tratamiento.Numero.ModeloComaDecimal);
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

    const std::vector<TTratamiento> Columnas = Tratamientos(Tabla, Datos, Opciones);
    std::string Separador;
    for (std::size_t i = 0; i < Columnas.size(); ++i) {
        Archivo.write(Separador + "        " + Tabla.Columnas[i].Nombre +
                      Clausula(Tabla.Columnas[i].Nombre, Columnas[i]));
        Separador = "," + Perfil.lineEnd;
    }
    Archivo.writeLine("  )");
    Archivo.close();
}
