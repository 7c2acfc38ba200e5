#include "generation/Generacion.h"

#include "catalogue/DtLindqual.h"
#include "database/Engine.h"
#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "runtime/Trim.h"
#include "ui/MessageBox.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool EsControl(char c) {
    return static_cast<unsigned char>(c) < 32 || c == '\x7f';
}

// A value of the script's command line: a line break in it would end the command and start
// another, so no control character may reach the script.
bool ValorDeLinea(const std::string& Texto) {
    return !Texto.empty() && std::none_of(Texto.begin(), Texto.end(), EsControl);
}

} // namespace

void ValidarDatos(const TDatosGeneracion& Datos) {
    const auto Vacio = [](const std::string& Texto) { return runtime::trim(Texto).empty(); };
    if (Vacio(Datos.ArchivoPlano))
        throw std::runtime_error("Archivo Plano Inválido");
    if (Vacio(Datos.FormatoFecha))
        throw std::runtime_error("Formato de fecha no válido");
    if (Datos.Tabla.empty())
        throw std::runtime_error("Debe seleccionar una tabla");
    if (Vacio(Datos.ArchivoControl))
        throw std::runtime_error("Archivo de Control no válido");
    if (!ValorDeLinea(Datos.Servidor))
        throw std::runtime_error("Servidor no válido");
    if (!ValorDeLinea(Datos.Usuario))
        throw std::runtime_error("Usuario no válido");
    if (!ValorDeLinea(Datos.Password))
        throw std::runtime_error("Password no válido");
}

void ComprobarNombreTabla(const std::string& Tabla, const runtime::HostProfile& Perfil) {
    const bool Valido = Tabla != "." && Tabla != ".." &&
                        Tabla.find_first_of(Perfil.forbiddenInFileNames) == std::string::npos &&
                        std::none_of(Tabla.begin(), Tabla.end(), EsControl);
    if (!Valido)
        throw std::runtime_error("El nombre de la tabla " + Tabla +
                                 " no sirve como nombre de archivo");
}

void GenerarArchivos(const TDatosGeneracion& Datos) {
    ValidarDatos(Datos);
    ComprobarNombreTabla(Datos.Tabla);

    database::Query& Query1 = DtmLindqual->Query1;
    Query1.close();
    Query1.setDatabaseName(Datos.Alias);
    Query1.clearSql();
    Query1.addSql("SELECT *");
    Query1.addSql("FROM " + database::Engine::instance().tableReference(Datos.Alias, Datos.Tabla));
    Query1.addSql("WHERE 1=0");
    Query1.open();

    // The control file names the table and its columns as Oracle must read them; the batch file
    // and the file names keep the listed name.
    database::Engine& Motor = database::Engine::instance();
    std::vector<TColumnaCarga> Columnas;
    for (int i = 0; i < Query1.fieldCount(); ++i) {
        const database::Field& Campo = Query1.field(i);
        Columnas.push_back({Motor.loaderName(Datos.Alias, Campo.name, database::NameKind::column),
                            Campo.type, Campo.size});
    }
    TDatosGeneracion DatosControl = Datos;
    DatosControl.Tabla = Motor.loaderName(Datos.Alias, Datos.Tabla, database::NameKind::table);

    EscribirArchivoControl(DatosControl, Columnas);
    EscribirArchivoBatch(Datos);
    ui::showMessage(QStringLiteral("Archivos generados"));
}
