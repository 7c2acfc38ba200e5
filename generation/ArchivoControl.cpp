#include "generation/ArchivoControl.h"

#include "generation/DecisionCarga.h"
#include "generation/ReglasCargador.h"
#include "runtime/Paths.h"
#include "runtime/TextFile.h"

#include <iterator>

std::string CaracterTerminador(int Terminador) {
    const TTerminador* Elegido = TerminadorDe(Terminador);
    return Elegido ? Elegido->Caracter : "";
}

namespace {

// What follows a column's name: its length, its date mask or its conversion. The common mask is
// written as it stands, as the window always has; a column's own, of the command line or of
// detection, has its quotes escaped.
std::string Clausula(const TColumnaCarga& Columna, const TTratamiento& Tratamiento,
                     const std::string& Comun) {
    if (Tratamiento.LongitudCampo > 0)
        return " CHAR(" + std::to_string(Tratamiento.LongitudCampo) + ")";
    if (Tratamiento.Columna.Clase == TClaseColumna::fecha) {
        const std::string Mascara =
            Tratamiento.Mascara == Comun ? Comun : ConEscapes(Tratamiento.Mascara);
        return Tratamiento.Timestamp ? ClausulaTimestamp(Columna, Mascara)
                                     : "   DATE \"" + Mascara + "\"";
    }
    if (!Tratamiento.Numero.ModeloComaDecimal.empty())
        return ExpresionComaDecimal(Columna.Nombre, Tratamiento.Numero.ModeloComaDecimal);
    if (!Tratamiento.Numero.ModeloMillaresComa.empty())
        return ExpresionMillaresComa(Columna.Nombre, Tratamiento.Numero.ModeloMillaresComa);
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

    const std::vector<TTratamiento> Columnas = Tratamientos(Tabla, Datos, Opciones);
    std::string Separador;
    for (std::size_t i = 0; i < Columnas.size(); ++i) {
        Archivo.write(Separador + "        " + Tabla.Columnas[i].Nombre +
                      Clausula(Tabla.Columnas[i], Columnas[i], Datos.FormatoFecha));
        Separador = "," + Perfil.lineEnd;
    }
    Archivo.writeLine("  )");
    Archivo.close();
}
