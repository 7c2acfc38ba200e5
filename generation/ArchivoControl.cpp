#include "generation/ArchivoControl.h"

#include "generation/DecisionCarga.h"
#include "runtime/Paths.h"
#include "runtime/TextFile.h"

#include <iterator>

std::string CaracterTerminador(int Terminador) {
    const TTerminador* Elegido = TerminadorDe(Terminador);
    return Elegido ? Elegido->Caracter : "";
}

namespace {

// A string between double quotes with the double quotes inside it, as a mask's quoted text,
// written with the loader's escape.
std::string ConEscapes(const std::string& Texto) {
    std::string Escrito;
    for (char c : Texto)
        Escrito += c == '"' ? std::string("\\\"") : std::string(1, c);
    return Escrito;
}

// A number written with a decimal comma and, maybe, dots between thousands, whatever the
// session's NLS settings: the dots are dropped and the comma is the decimal character that the
// model's D stands for.
// With `Millar` ',' and `Caracteres` ".,", numbers written as the United States write them.
std::string ConversionNumero(const std::string& Nombre, const std::string& Modelo,
                             char Millar = '.', const char* Caracteres = ",.") {
    // The bind variable names the column as the field does; inside the SQL string a double
    // quote is written with a backslash.
    return " \"TO_NUMBER(REPLACE(:" + ConEscapes(Nombre) + ", '" + Millar + "'), '" + Modelo +
           "', 'NLS_NUMERIC_CHARACTERS=''" + Caracteres + "''')\"";
}

// What follows a column's name: its length, its date mask or its conversion. The common mask is
// written as it stands, as the window always has; a column's own, of the command line or of
// detection, has its quotes escaped.
std::string Clausula(const std::string& Nombre, const TTratamiento& Tratamiento,
                     const std::string& Comun) {
    if (Tratamiento.LongitudCampo > 0)
        return " CHAR(" + std::to_string(Tratamiento.LongitudCampo) + ")";
    if (Tratamiento.Columna.Clase == TClaseColumna::fecha)
        return std::string(Tratamiento.Timestamp ? "   TIMESTAMP \"" : "   DATE \"") +
               (Tratamiento.Mascara == Comun ? Comun : ConEscapes(Tratamiento.Mascara)) + "\"";
    if (!Tratamiento.Numero.ModeloComaDecimal.empty())
        return ConversionNumero(Nombre, Tratamiento.Numero.ModeloComaDecimal);
    if (!Tratamiento.Numero.ModeloMillaresComa.empty())
        return ConversionNumero(Nombre, Tratamiento.Numero.ModeloMillaresComa, ',', ".,");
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
                      Clausula(Tabla.Columnas[i].Nombre, Columnas[i], Datos.FormatoFecha));
        Separador = "," + Perfil.lineEnd;
    }
    Archivo.writeLine("  )");
    Archivo.close();
}
