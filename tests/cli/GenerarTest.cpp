#include "LineaOrdenesFixture.h"
#include "cli/Ordenes.h"
#include "support/Environment.h"

#include <filesystem>
#include <set>

namespace {

const std::string extension = runtime::HostProfile::native().batchExtension;

class Generar : public EngineTest {
protected:
    void SetUp() override {
        useLocalDatabase("CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, ALTA DATE,"
                         " NOTAS VARCHAR(1000));");
    }

    // generar for EMPLEADOS into out/, with `extra` after the options every run needs.
    TResultado generar(std::vector<std::string> extra = {}) {
        std::vector<std::string> argumentos = {
            "generar",   "--tabla", "EMPLEADOS",    "--archivo-plano", "/datos/emple.txt",
            "--usuario", "SCOTT",   "--directorio", m_dir / "out"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return ejecutar(argumentos);
    }

    Environment m_password{"LINDQUAL_PASSWORD", "tiger"};
};

std::set<std::string> archivos(const std::string& dir) {
    std::set<std::string> nombres;
    for (const auto& entrada : std::filesystem::directory_iterator(dir))
        nombres.insert(entrada.path().filename().string());
    return nombres;
}

} // namespace

TEST_F(Generar, WritesBothFilesOfOneTableQuietly) {
    const TResultado r = generar();
    EXPECT_EQ(r.Estado, 0);
    EXPECT_EQ(r.Salida, "");
    EXPECT_EQ(r.Errores, "");
    EXPECT_EQ(readFile(m_dir / "out/EMPLEADOS.ctl"),
              conFinDeLinea("LOAD DATA\nINFILE \"/datos/emple.txt\"\nINTO TABLE EMPLEADOS APPEND\n"
                            "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
                            "        CODIGO,\n        NOMBRE,\n"
                            "        ALTA   DATE \"DD MM YYYY\",\n"
                            "        NOTAS CHAR(1000)  )\n"));
    EXPECT_EQ(readFile(m_dir / ("out/EMPLEADOS" + extension)),
              conFinDeLinea("sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl "
                            "log=EMPLEADOS.log\n"));
}

TEST_F(Generar, EachOptionReachesItsFile) {
    struct Caso {
        std::vector<std::string> opciones;
        std::string archivo;
        std::string esperado;
    };
    const std::vector<Caso> casos = {
        {{"--terminador", "coma"}, ".ctl", "FIELDS TERMINATED BY \",\""},
        {{"--terminador", "espacio"}, ".ctl", "FIELDS TERMINATED BY \" \""},
        {{"--terminador=tabulador"}, ".ctl", "FIELDS TERMINATED BY \"\t\""},
        {{"--sin-comillas"}, ".ctl", "FIELDS TERMINATED BY \";\"" + conFinDeLinea("\n(\n")},
        {{"--formato-fecha", "YYYY-MM-DD HH24:MI"}, ".ctl", "ALTA   DATE \"YYYY-MM-DD HH24:MI\""},
        {{"--archivo-plano", "/cargas/{tabla}.txt"}, ".ctl", "INFILE \"/cargas/EMPLEADOS.txt\""},
        {{"--ejecutable", "sqlldr73"}, extension, "sqlldr73 errors=32000 userid=SCOTT/"},
        {{"--servidor", "db:1521/PDB"}, extension, "userid=SCOTT/tiger@db:1521/PDB "},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> opciones = c.opciones;
        // A later --archivo-plano is the only one given twice: replace rather than repeat it.
        std::vector<std::string> argumentos = {"generar", "--tabla",      "EMPLEADOS",  "--usuario",
                                               "SCOTT",   "--directorio", m_dir / "out"};
        if (opciones[0] != "--archivo-plano")
            argumentos.insert(argumentos.end(), {"--archivo-plano", "/datos/emple.txt"});
        argumentos.insert(argumentos.end(), opciones.begin(), opciones.end());
        const TResultado r = ejecutar(argumentos);
        ASSERT_EQ(r.Estado, 0) << r.Errores;
        EXPECT_NE(readFile(m_dir / ("out/EMPLEADOS" + c.archivo)).find(c.esperado),
                  std::string::npos)
            << c.esperado;
    }
}

TEST_F(Generar, WithoutADirectoryBothFilesGoToTheWorkingDirectory) {
    std::filesystem::create_directory(m_dir / "aqui");
    WorkingDirectory aqui(m_dir / "aqui");
    const TResultado r = ejecutar(
        {"generar", "--tabla", "EMPLEADOS", "--archivo-plano", "e.txt", "--usuario", "SCOTT"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(archivos(m_dir / "aqui"),
              (std::set<std::string>{"EMPLEADOS" + extension, "EMPLEADOS.ctl"}));
}

TEST_F(Generar, ASchemaWithOneBadTableWritesTheOthersAndFails) {
    useLocalDatabase("CREATE TABLE A (X INTEGER); CREATE TABLE \"x/y\" (X INTEGER);"
                     "CREATE TABLE \"Mixto B\" (F DATE); CREATE TABLE 'q\"x' (X INTEGER);");
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", "/cargas/{tabla}.txt",
                                   "--usuario", "SCOTT", "--directorio", m_dir / "out"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores,
              "Tabla x/y: El nombre de la tabla x/y no sirve como nombre de archivo.\n"
              "Tabla q\"x: El nombre de la tabla q\"x no sirve en la ruta del archivo plano.\n");
    EXPECT_EQ(archivos(m_dir / "out"),
              (std::set<std::string>{"A" + extension, "A.ctl", "EMPLEADOS" + extension,
                                     "EMPLEADOS.ctl", "Mixto B" + extension, "Mixto B.ctl"}));
    const std::string control = readFile(m_dir / "out/Mixto B.ctl");
    EXPECT_NE(control.find("INFILE \"/cargas/Mixto B.txt\""), std::string::npos);
    EXPECT_NE(control.find("INTO TABLE \"Mixto B\" APPEND"), std::string::npos);
}

TEST_F(Generar, EveryFailureIsOneLineNamingItsTable) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::string errores;
    };
    const std::string out = m_dir / "out";
    const std::vector<Caso> casos = {
        {{"--tabla", "NO_EXISTE", "--tabla", "EMPLEADOS", "--archivo-plano", "p", "--usuario",
          "SCOTT"},
         "Tabla NO_EXISTE: no such table: NO_EXISTE.\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", "p"}, "Tabla EMPLEADOS: Usuario no válido.\n"},
        {{"--tabla", "EMPLEADOS", "--usuario", "SCOTT"},
         "Tabla EMPLEADOS: Archivo Plano Inválido.\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", "p", "--usuario", "SCOTT", "--formato-fecha",
          " "},
         "Tabla EMPLEADOS: Formato de fecha no válido.\n"},
        {{"--alias", "NINGUNO", "--todas", "--archivo-plano", "p", "--usuario", "SCOTT"},
         "No se pueden listar las tablas: Invalid alias name NINGUNO.\n"},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> argumentos = {"generar", "--directorio", out};
        argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, 1) << c.errores;
        EXPECT_EQ(r.Errores, c.errores);
    }
    // Only the run that named EMPLEADOS after the missing table wrote anything.
    EXPECT_EQ(archivos(out), (std::set<std::string>{"EMPLEADOS" + extension, "EMPLEADOS.ctl"}));
}

TEST_F(Generar, APasswordWithALineBreakIsRefusedAndNeverShown) {
    Environment password("LINDQUAL_PASSWORD", "secreto\nrm -rf x");
    const TResultado r = generar();
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "Tabla EMPLEADOS: Password no válido.\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));
}

TEST_F(Generar, OnATerminalEachTableIsALineOfProgress) {
    useLocalDatabase("CREATE TABLE B (X INTEGER);");
    const TOpciones opciones = LeerOpciones({"generar", "--todas", "--archivo-plano", "p",
                                             "--usuario", "SCOTT", "--directorio", m_dir / "out"});
    std::ostringstream salida, errores;
    EXPECT_EQ(OrdenGenerar(opciones, salida, errores, true), 0);
    EXPECT_EQ(salida.str(), "[1/2] EMPLEADOS\n[2/2] B\nArchivos generados\n");
    EXPECT_EQ(errores.str(), "");
}
