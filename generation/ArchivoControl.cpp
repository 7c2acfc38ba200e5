#include "generation/ArchivoControl.h"

#include "runtime/Paths.h"
#include "runtime/TextFile.h"

#include <iterator>

std::string CaracterTerminador(int Terminador) {
    const bool Valido = Terminador >= 0 && Terminador < static_cast<int>(std::size(Terminadores));
    return Valido ? Terminadores[Terminador].Caracter : "";
}

namespace {

bool EsFecha(database::FieldType Tipo) {
    return Tipo == database::FieldType::ftDate || Tipo == database::FieldType::ftDateTime;
}

// The longest field the loader takes when the control file gives no length.
constexpr std::size_t LongitudPorOmision = 255;

} // namespace

void EscribirArchivoControl(const TDatosGeneracion& Datos, const TTablaCarga& Tabla,
                            const TOpcionesControl& Opciones, const runtime::HostProfile& Perfil) {
    runtime::forceDirectoryOf(Datos.ArchivoControl, Perfil);
    runtime::TextFile Archivo(Datos.ArchivoControl, Perfil);
    Archivo.writeLine("LOAD DATA");
    Archivo.writeLine("INFILE \"" + Datos.ArchivoPlano + "\"");
    Archivo.writeLine("INTO TABLE " + Tabla.Nombre + " " +
                      MetodosCarga[static_cast<int>(Opciones.Metodo)]);
    Archivo.writeLine("FIELDS TERMINATED BY \"" + CaracterTerminador(Datos.Terminador) + "\"");
    if (Datos.IncluirOptionally)
        Archivo.writeLine("OPTIONALLY ENCLOSED BY '\"'");
    Archivo.writeLine("(");

    std::string Separador;
    for (const auto& Columna : Tabla.Columnas) {
        std::string Linea = Separador + "        " + Columna.Nombre;
        if (Columna.Tipo == database::FieldType::ftString && Columna.Longitud > LongitudPorOmision)
            Linea += " CHAR(" + std::to_string(Columna.Longitud) + ")";
        if (EsFecha(Columna.Tipo))
            Linea += "   DATE \"" + Datos.FormatoFecha + "\"";
        Archivo.write(Linea);
        Separador = "," + Perfil.lineEnd;
    }
    Archivo.writeLine("  )");
    Archivo.close();
}
