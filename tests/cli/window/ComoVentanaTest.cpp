#include "catalogue/DtLindqual.h"
#include "cli/LineaOrdenes.h"
#include "generation/Generacion.h"
#include "generation/NombresArchivo.h"
#include "runtime/HostProfile.h"
#include "support/EngineTest.h"
#include "support/Environment.h"
#include "support/Modal.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class ComoVentana : public EngineTest {
protected:
    void SetUp() override {
        DtmLindqual = &m_dtm;
        useLocalDatabase("CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, ALTA DATE,"
                         " INGRESO DATETIME, HORA TIME);"
                         "CREATE TABLE \"Pedidos Mixto\" (\"Fecha Entrega\" DATE, cliente TEXT,"
                         " position INTEGER, NOTAS VARCHAR(4000));");
    }
    void TearDown() override {
        EngineTest::TearDown();
        DtmLindqual = nullptr;
    }

    TDtmLindqual m_dtm;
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
        // The open dialog's path, as the window always has it: absolute on the host.
        datos.ArchivoPlano = m_dir / (c.tabla + ".txt");
        datos.ArchivoControl = NombreArchivoControl(m_dir / "ventana", c.tabla);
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
                                               m_dir / "{tabla}.txt",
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
                                               m_dir / "cli",
                                               "--crear-directorio"};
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
