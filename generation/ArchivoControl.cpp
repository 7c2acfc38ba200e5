#include "generation/ArchivoControl.h"

#include "generation/DecisionCarga.h"
#include "generation/ReglasCargador.h"
#include "runtime/Paths.h"
#include "runtime/TextFile.h"

#include <initializer_list>
#include <optional>
#include <string_view>

std::string CaracterTerminador(int Terminador) {
    const TTerminador* Elegido = TerminadorDe(Terminador);
    return Elegido ? Elegido->Caracter : "";
}

namespace {

// What follows a column's name, added to `Texto`: its length, its date mask or its conversion.
// The common mask is written as it stands, as the window always has; a column's own, of the
// command line or of detection, has its quotes escaped.
void AnadirClausula(std::string& Texto, const TColumnaCarga& Columna,
                    const TTratamiento& Tratamiento, const std::string& Comun) {
    if (Tratamiento.LongitudCampo > 0) {
        Texto.append(" CHAR(").append(std::to_string(Tratamiento.LongitudCampo)).append(")");
    } else if (Tratamiento.Columna.Clase == TClaseColumna::fecha) {
        const bool EsLaComun = Tratamiento.Mascara == Comun;
        const std::string Propia = EsLaComun ? std::string() : ConEscapes(Tratamiento.Mascara);
        const std::string& Mascara = EsLaComun ? Comun : Propia;
        if (Tratamiento.Timestamp)
            Texto += ClausulaTimestamp(Columna, Mascara);
        else
            Texto.append("   DATE \"").append(Mascara).append("\"");
    } else if (!Tratamiento.Numero.ModeloComaDecimal.empty()) {
        Texto += ExpresionComaDecimal(Columna.Nombre, Tratamiento.Numero.ModeloComaDecimal);
    } else if (!Tratamiento.Numero.ModeloMillaresComa.empty()) {
        Texto += ExpresionMillaresComa(Columna.Nombre, Tratamiento.Numero.ModeloMillaresComa);
    }
}

} // namespace

void EscribirArchivoControl(const TDatosGeneracion& Datos, const TTablaCarga& Tabla,
                            const TOpcionesControl& Opciones, const runtime::HostProfile& Perfil) {
    // The file is made in memory and written at once: a table of many columns would otherwise
    // make a string for every piece of every line.
    std::string Texto;
    // The clauses before the columns and a column's line rarely take more.
    Texto.reserve(512 + 64 * Tabla.Columnas.size());
    const auto Linea = [&](std::initializer_list<std::string_view> Partes) {
        for (const std::string_view Parte : Partes)
            Texto += Parte;
        Texto += Perfil.lineEnd;
    };
    if (const std::string Options = LineaOptions(Opciones, Tabla); !Options.empty())
        Linea({Options});
    Linea({"LOAD DATA"});
    if (!Opciones.JuegoCaracteres.empty())
        Linea({"CHARACTERSET ", Opciones.JuegoCaracteres});
    // The escapes stand for CR and LF: the loader reads them so in a record terminator.
    Linea({"INFILE \"", Datos.ArchivoPlano, "\"",
           Opciones.FinDeRegistroCrLf ? " \"str '\\r\\n'\"" : ""});
    if (!Opciones.ArchivoMalo.empty())
        Linea({"BADFILE \"", Opciones.ArchivoMalo, "\""});
    if (!Opciones.ArchivoDescartes.empty())
        Linea({"DISCARDFILE \"", Opciones.ArchivoDescartes, "\""});
    Linea({"INTO TABLE ", Tabla.Nombre, " ", Metodos[static_cast<int>(Opciones.Metodo)].Palabra});
    Linea({"FIELDS TERMINATED BY \"", CaracterTerminador(Datos.Terminador), "\""});
    if (Datos.IncluirOptionally)
        Linea({"OPTIONALLY ENCLOSED BY '\"'"});
    if (Opciones.TrailingNullcols)
        Linea({"TRAILING NULLCOLS"});
    Linea({"("});

    for (std::size_t i = 0; i < Tabla.Columnas.size(); ++i) {
        const TColumnaCarga& Columna = Tabla.Columnas[i];
        if (i > 0)
            Texto.append(",").append(Perfil.lineEnd);
        Texto.append("        ").append(Columna.Nombre);
        AnadirClausula(Texto, Columna, TratamientoDe(Columna, Datos, Opciones), Datos.FormatoFecha);
    }
    Linea({"  )"});

    // The directory is made when the file cannot be made without it: a directory that exists,
    // as for every table of a run, costs no look at it.
    std::optional<runtime::TextFile> Archivo;
    try {
        Archivo.emplace(Datos.ArchivoControl, Perfil);
    } catch (const runtime::IoError&) {
        runtime::forceDirectoryOf(Datos.ArchivoControl, Perfil);
        Archivo.emplace(Datos.ArchivoControl, Perfil);
    }
    Archivo->write(Texto);
    Archivo->close();
}
