#include "generation/Descripcion.h"

#include "database/Engine.h"

TTablaCarga DescribirTabla(database::Query& Consulta, const std::string& Alias,
                           const std::string& Tabla) {
    Consulta.close();
    Consulta.setDatabaseName(Alias);
    Consulta.clearSql();
    const database::Driver& Controlador = database::Engine::instance().driverFor(Alias);
    Consulta.addSql("SELECT *");
    Consulta.addSql("FROM " + Controlador.tableReference(Tabla));
    Consulta.addSql("WHERE 1=0");
    Consulta.open();

    TTablaCarga Descrita{Controlador.loaderName(Tabla, database::NameKind::table), {}};
    for (int i = 0; i < Consulta.fieldCount(); ++i) {
        const database::Field& Campo = Consulta.field(i);
        Descrita.Columnas.push_back({Controlador.loaderName(Campo.name, database::NameKind::column),
                                     Campo.type, Campo.size});
    }
    return Descrita;
}
