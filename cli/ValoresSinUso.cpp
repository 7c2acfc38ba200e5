#include "cli/ValoresSinUso.h"

#include "database/Engine.h"

std::vector<std::string> TValoresSinUso::AlEmpezar() const {
    std::vector<std::string> Avisos;
    const TDatosGeneracion& Datos = m_opciones.Datos;
    if (m_opciones.Orden == TOrden::generar &&
        m_opciones.Carga.Control.Login == TLoginCargador::cartera && !Datos.Usuario.empty())
        Avisos.push_back("--usuario " + Datos.Usuario +
                         " no se usa: con --cartera el guion entra como /@" + Datos.Servidor +
                         " y la cartera pone el usuario");
    if (m_opciones.UsuarioBd &&
        !database::Engine::instance().driverFor(Datos.Alias).needsLogin())
        Avisos.push_back("--usuario-bd " + *m_opciones.UsuarioBd + " no se usa: " +
                         (Datos.Alias.empty() ? "la base de datos local"
                                              : "el alias " + Datos.Alias) +
                         " no pide usuario");
    return Avisos;
}

void TValoresSinUso::Anotar(const TTablaCarga& Tabla) {
    m_alguna = true;
    for (const TColumnaCarga& Columna : Tabla.Columnas) {
        m_lob = m_lob || Columna.Tipo == database::FieldType::ftMemo;
        m_numero = m_numero || EsNumero(Columna.Tipo);
        if (EsFecha(Columna.Tipo)) {
            m_fecha = true;
            m_timestamp = m_timestamp || Columna.Timestamp;
        }
    }
}

std::vector<std::string> TValoresSinUso::AlTerminar() const {
    std::vector<std::string> Avisos;
    if (!m_alguna)
        return Avisos;
    const TOpcionesCarga& Carga = m_opciones.Carga;
    const std::string NoTiene = m_opciones.Todas || m_opciones.Tablas.size() > 1
                                    ? "ninguna de las tablas tiene "
                                    : "la tabla no tiene ";
    if (Carga.Control.LongitudLob > 0 && !m_lob)
        Avisos.push_back("--longitud-lob " + std::to_string(Carga.Control.LongitudLob) +
                         " no se usó: " + NoTiene + "columnas CLOB o NCLOB" +
                         (m_opciones.Datos.Alias.empty()
                              ? " (la base de datos local no las da: sus textos son CHAR)"
                              : ""));
    if (Carga.Dadas.FormatoTimestamp && !m_timestamp)
        Avisos.push_back("--formato-timestamp no se usó: " + NoTiene + "columnas TIMESTAMP");
    if (Carga.Dadas.FormatoFecha && !m_fecha)
        Avisos.push_back("--formato-fecha no se usó: " + NoTiene + "columnas de fecha");
    if (Carga.Control.ComaDecimal && !m_numero)
        Avisos.push_back("--coma-decimal no se usó: " + NoTiene + "columnas numéricas");
    return Avisos;
}
