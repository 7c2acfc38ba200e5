#include "generation/Descripcion.h"

#include "database/Engine.h"
#include "generation/NombreCargador.h"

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

    const bool IgnoraMayusculas = Controlador.namesIgnoreCase();
    TTablaCarga Descrita{
        NombreTablaCargador(Tabla, IgnoraMayusculas), {}, Consulta.omittedFields()};
    Descrita.Columnas.reserve(static_cast<std::size_t>(Consulta.fieldCount()));
    for (int i = 0; i < Consulta.fieldCount(); ++i) {
        const database::Field& Campo = Consulta.field(i);
        Descrita.Columnas.push_back({NombreColumnaCargador(Campo.name, IgnoraMayusculas),
                                     Campo.type, Campo.size, Campo.name, Campo.timestamp,
                                     Campo.precision, Campo.scale, Campo.timeZone});
    }
    return Descrita;
}
