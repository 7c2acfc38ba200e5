#include "generation/Descripcion.h"

#include "database/Engine.h"
#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Validacion.h"

std::vector<TColumnaCarga> DescribirTabla(database::Query& Consulta, const std::string& Alias,
                                          const std::string& Tabla) {
    database::Engine& Motor = database::Engine::instance();
    Consulta.close();
    Consulta.setDatabaseName(Alias);
    Consulta.clearSql();
    Consulta.addSql("SELECT *");
    Consulta.addSql("FROM " + Motor.tableReference(Alias, Tabla));
    Consulta.addSql("WHERE 1=0");
    Consulta.open();

    std::vector<TColumnaCarga> Columnas;
    for (int i = 0; i < Consulta.fieldCount(); ++i) {
        const database::Field& Campo = Consulta.field(i);
        Columnas.push_back({Motor.loaderName(Alias, Campo.name, database::NameKind::column),
                            Campo.type, Campo.size});
    }
    return Columnas;
}

void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos) {
    ValidarDatos(Datos);
    ComprobarNombreTabla(Datos.Tabla);
    const std::vector<TColumnaCarga> Columnas = DescribirTabla(Consulta, Datos.Alias, Datos.Tabla);

    // The control file names the table as Oracle must read it; the batch file and the file names
    // keep the listed name.
    TDatosGeneracion DatosControl = Datos;
    DatosControl.Tabla = database::Engine::instance().loaderName(Datos.Alias, Datos.Tabla,
                                                                 database::NameKind::table);
    EscribirArchivoControl(DatosControl, Columnas);
    EscribirArchivoBatch(Datos);
}
