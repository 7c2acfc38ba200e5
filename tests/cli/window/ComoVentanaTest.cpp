#include "catalogue/DtLindqual.h"
#include "cli/LineaOrdenes.h"
#include "database/Engine.h"
#include "generation/Generacion.h"
#include "runtime/HostProfile.h"
#include "support/Environment.h"
#include "support/Modal.h"
#include "support/SqliteFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using database::Engine;

namespace {

class ComoVentana : public ::testing::Test {
protected:
    void SetUp() override {
        DtmLindqual = &m_dtm;
        createSqliteDatabase(m_dir / "local.sqlite",
                             "CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, ALTA DATE,"
                             " INGRESO DATETIME, HORA TIME);"
                             "CREATE TABLE \"Pedidos Mixto\" (\"Fecha Entrega\" DATE, cliente TEXT,"
                             " position INTEGER, NOTAS VARCHAR(4000));");
        Engine::instance().shutdown();
        Engine::instance().setConfigPath(writeEngineConfig(
            m_dir.path(), "[ENGINE]\nLOCAL DATABASE = " + m_dir / "local.sqlite" + "\n"));
    }
    void TearDown() override {
        Engine::instance().shutdown();
        Engine::instance().setConfigPath(std::nullopt);
        DtmLindqual = nullptr;
    }

    TDtmLindqual m_dtm;
    TempDir m_dir;
    Environment m_password{"LINDQUAL_PASSWORD", "ti ger$'x"};
};

struct Caso {
    std::string tabla;
    int terminador;
    std::string opcionTerminador;
    bool comillas;
    std::string formato;
    std::string ejecutable;
    std::string servidor;
};

} // namespace

TEST_F(ComoVentana, TheCommandLineWritesTheWindowsBytes) {
    const std::vector<Caso> casos = {
        {"EMPLEADOS", 0, "punto-y-coma", true, "DD MM YYYY", "sqlldr", "ORCL"},
        {"EMPLEADOS", 3, "tabulador", false, "YYYY-MM-DD", "sqlldr73", "db:1521/PDB"},
        {"Pedidos Mixto", 1, "coma", true, "DD/MM/YYYY", "sqlldr", "ORCL"},
        {"Pedidos Mixto", 2, "espacio", false, "DD MM YYYY", "sqlldr73", "x y"},
    };
    const runtime::HostProfile& perfil = runtime::HostProfile::native();
    for (const Caso& c : casos) {
        TDatosGeneracion datos;
        datos.Tabla = c.tabla;
        datos.ArchivoPlano = "/datos/" + c.tabla + ".txt";
        datos.ArchivoControl = m_dir / "ventana" + perfil.separator + c.tabla + ".ctl";
        datos.Terminador = c.terminador;
        datos.IncluirOptionally = c.comillas;
        datos.FormatoFecha = c.formato;
        datos.Ejecutable = c.ejecutable;
        datos.Servidor = c.servidor;
        datos.Usuario = "SCOTT";
        datos.Password = "ti ger$'x";
        datos.DirectorioBatch = m_dir / "ventana";
        EXPECT_EQ(messageShownBy([&] { GenerarArchivos(datos); }), "Archivos generados");

        std::vector<std::string> argumentos = {"generar",
                                               "--tabla",
                                               c.tabla,
                                               "--archivo-plano",
                                               "/datos/{tabla}.txt",
                                               "--terminador",
                                               c.opcionTerminador,
                                               "--formato-fecha",
                                               c.formato,
                                               "--ejecutable",
                                               c.ejecutable,
                                               "--servidor",
                                               c.servidor,
                                               "--usuario",
                                               "SCOTT",
                                               "--directorio",
                                               m_dir / "cli"};
        if (!c.comillas)
            argumentos.push_back("--sin-comillas");
        std::ostringstream salida, errores;
        ASSERT_EQ(EjecutarLineaOrdenes(argumentos, salida, errores), 0) << errores.str();

        for (const std::string& nombre : {c.tabla + ".ctl", c.tabla + perfil.batchExtension}) {
            const std::string ventana = readFile(m_dir / "ventana/" + nombre);
            EXPECT_EQ(readFile(m_dir / "cli/" + nombre), ventana) << nombre;
            EXPECT_NE(ventana.find(perfil.lineEnd), std::string::npos);
        }
    }
}
