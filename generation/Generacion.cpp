#include "generation/Generacion.h"

#include "catalogue/DtLindqual.h"
#include "database/Engine.h"
#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/Validacion.h"
#include "ui/MessageBox.h"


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
