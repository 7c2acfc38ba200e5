#include "LineaOrdenesFixture.h"
#include "cli/Ordenes.h"
#include "database/Engine.h"
#include "runtime/Directories.h"
#include "support/Environment.h"

#include <filesystem>
#include <set>

namespace {

const runtime::HostProfile& perfil = runtime::HostProfile::native();
const std::string extension = perfil.batchExtension;

class Generar : public EngineTest {
protected:
    void SetUp() override {
        useLocalDatabase("CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, ALTA DATE,"
                         " NOTAS VARCHAR(1000));");
        std::filesystem::create_directory(m_dir / "out");
    }

    // generar for EMPLEADOS into out/, with `extra` after the options every run needs.
    TResultado generar(std::vector<std::string> extra = {}) {
        std::vector<std::string> argumentos = {
            "generar",   "--tabla", "EMPLEADOS",    "--archivo-plano", "/datos/emple.txt",
            "--usuario", "SCOTT",   "--directorio", m_dir / "out"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return ejecutar(argumentos);
    }

    // The two paths generar says it wrote for `tabla`, in `dir`.
    std::string escritos(const std::string& dir, const std::string& tabla) const {
        return dir + perfil.separator + tabla + ".ctl\n" + dir + perfil.separator + tabla +
               extension + "\n";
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

TEST_F(Generar, WritesBothFilesOfOneTableAndSaysTheirPathsUnlessSilenced) {
    const TResultado r = generar();
    EXPECT_EQ(r.Estado, 0);
    EXPECT_EQ(r.Salida, escritos(m_dir / "out", "EMPLEADOS"));
    EXPECT_EQ(r.Errores, "");
    EXPECT_EQ(readFile(m_dir / "out/EMPLEADOS.ctl"),
              conFinDeLinea("LOAD DATA\nINFILE \"/datos/emple.txt\"\nINTO TABLE EMPLEADOS APPEND\n"
                            "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
                            "        CODIGO,\n        NOMBRE,\n"
                            "        ALTA   DATE \"DD MM YYYY\",\n"
                            "        NOTAS CHAR(1000)  )\n"));
    EXPECT_EQ(readFile(m_dir / ("out/EMPLEADOS" + extension)),
              lineaDeBatch("sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl "
                            "log=EMPLEADOS.log\n"));
    const TResultado callado = generar({"--silencio"});
    EXPECT_EQ(callado.Estado, 0);
    EXPECT_EQ(callado.Salida + callado.Errores, "");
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
    EXPECT_EQ(r.Salida, escritos(runtime::workingDirectory(), "EMPLEADOS"));
}

TEST_F(Generar, AMissingDirectoryIsNamedAndMadeOnlyWhenAsked) {
    struct Caso {
        std::string directorio;
        bool crear;
        int estado;
        std::string errores;
    };
    writeFile(m_dir / "archivo", "x");
    const std::string falta = m_dir / "falta/mas/abajo";
    const std::vector<Caso> casos = {
        {falta, false, 1,
         "lindqual-cli: el directorio " + falta + " no existe (--crear-directorio lo crea)\n"},
        {m_dir / "archivo", true, 1,
         "lindqual-cli: " + m_dir / "archivo" + " no es un directorio\n"},
        {m_dir / "archivo/dentro", true, 1,
         "lindqual-cli: no se pudo crear el directorio " + m_dir / "archivo" + "\n"},
        {falta, true, 0, ""},
        {m_dir / "out" + perfil.separator, false, 0, ""},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> argumentos = {
            "generar",   "--tabla", "EMPLEADOS",    "--archivo-plano", "p",
            "--usuario", "SCOTT",   "--directorio", c.directorio};
        if (c.crear)
            argumentos.push_back("--crear-directorio");
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, c.estado) << c.directorio;
        EXPECT_EQ(r.Errores, c.errores);
        if (c.estado == 1) {
            EXPECT_EQ(r.Salida, "");
        }
    }
    EXPECT_EQ(archivos(falta), (std::set<std::string>{"EMPLEADOS" + extension, "EMPLEADOS.ctl"}));
}

TEST_F(Generar, ASchemaWithOneBadTableWritesTheOthersAndFails) {
    useLocalDatabase("CREATE TABLE A (X INTEGER); CREATE TABLE \"x/y\" (X INTEGER);"
                     "CREATE TABLE \"Mixto B\" (F DATE); CREATE TABLE 'q\"x' (X INTEGER);"
                     "CREATE TABLE \"e\x1b]0;t\x07\" (X INTEGER);");
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", "/cargas/{tabla}.txt",
                                   "--usuario", "SCOTT", "--directorio", m_dir / "out"});
    EXPECT_EQ(r.Estado, 1);
    // Where a file name cannot hold a quote, the name is refused before the path is made.
    const bool comillaEnNombre = perfil.forbiddenInFileNames.find('"') == std::string::npos;
    // Names from the database reach the terminal with their control characters escaped.
    EXPECT_EQ(r.Errores,
              "x/y: no se puede generar: El nombre de la tabla x/y no sirve como nombre de "
              "archivo\n"
              "q\"x: no se puede generar: El nombre de la tabla q\"x no sirve " +
                  std::string(comillaEnNombre ? "en la ruta del archivo plano"
                                              : "como nombre de archivo") +
                  "\n"
                  "e\\x1b]0;t\\x07: no se puede generar: El nombre de la tabla e\\x1b]0;t\\x07 no "
                  "sirve como nombre de archivo\n");
    EXPECT_EQ(archivos(m_dir / "out"),
              (std::set<std::string>{"A" + extension, "A.ctl", "EMPLEADOS" + extension,
                                     "EMPLEADOS.ctl", "Mixto B" + extension, "Mixto B.ctl"}));
    const std::string control = readFile(m_dir / "out/Mixto B.ctl");
    EXPECT_NE(control.find("INFILE \"/cargas/Mixto B.txt\""), std::string::npos);
    EXPECT_NE(control.find("INTO TABLE \"Mixto B\" APPEND"), std::string::npos);
}

TEST_F(Generar, AllTablesAreTheDatabasesOwnWithoutSqlitesAndItHasNoOtherSchema) {
    useLocalDatabase("CREATE TABLE CONTADOR (ID INTEGER PRIMARY KEY AUTOINCREMENT);"
                     "INSERT INTO CONTADOR DEFAULT VALUES;");
    ASSERT_EQ(tables(""), (std::vector<std::string>{"EMPLEADOS", "CONTADOR", "sqlite_sequence"}));
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", "p", "--usuario",
                                   "SCOTT", "--directorio", m_dir / "out", "--silencio"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(archivos(m_dir / "out"),
              (std::set<std::string>{"CONTADOR" + extension, "CONTADOR.ctl",
                                     "EMPLEADOS" + extension, "EMPLEADOS.ctl"}));

    const TResultado esquema =
        ejecutar({"generar", "--todas", "--esquema", "MAIN", "--archivo-plano", "p", "--usuario",
                  "SCOTT", "--directorio", m_dir / "out"});
    EXPECT_EQ(esquema.Estado, 1);
    EXPECT_EQ(esquema.Errores,
              "lindqual-cli: no se pudieron listar las tablas de la base de datos local: This "
              "database has no schemas; there is no schema MAIN\n");
}

TEST_F(Generar, EveryFailureIsOneLineNamingItsTableWhatWasDoneAndWhere) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::string errores;
        std::string directorio = "out";
    };
    const std::string out = m_dir / "out";
    const std::string ocupado = m_dir / "ocupado";
    std::filesystem::create_directories(ocupado + perfil.separator + "EMPLEADOS.ctl");
    const std::string ocupadoBatch = m_dir / "ocupado-batch";
    std::filesystem::create_directories(ocupadoBatch + perfil.separator + "EMPLEADOS" + extension);
    const std::vector<Caso> casos = {
        {{"--tabla", "NO_EXISTE", "--tabla", "EMPLEADOS", "--archivo-plano", "p", "--usuario",
          "SCOTT"},
         "NO_EXISTE: no se pudieron leer las columnas en la base de datos local: no such table: "
         "NO_EXISTE\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", "p"},
         "EMPLEADOS: no se puede generar: Usuario no válido\n"},
        {{"--tabla", "EMPLEADOS", "--usuario", "SCOTT"},
         "EMPLEADOS: no se puede generar: Archivo Plano Inválido\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", "p", "--usuario", "SCOTT", "--formato-fecha",
          " "},
         "EMPLEADOS: no se puede generar: Formato de fecha no válido\n"},
        {{"--alias", "NINGUNO", "--todas", "--archivo-plano", "p", "--usuario", "SCOTT"},
         "lindqual-cli: no se pudo conectar al alias NINGUNO: Invalid alias name NINGUNO\n"},
        {{"--alias", "NINGUNO", "--tabla", "A", "--tabla", "B", "--archivo-plano", "p", "--usuario",
          "SCOTT"},
         "A: no se pudo conectar al alias NINGUNO: Invalid alias name NINGUNO\n"
         "B: no se pudo conectar al alias NINGUNO: Invalid alias name NINGUNO\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", "p", "--usuario", "SCOTT"},
         "EMPLEADOS: no se pudo escribir " + ocupado + perfil.separator +
             "EMPLEADOS.ctl: File access denied\n",
         "ocupado"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", "p", "--usuario", "SCOTT"},
         "EMPLEADOS: no se pudo escribir " + ocupadoBatch + perfil.separator + "EMPLEADOS" +
             extension + ": File access denied\n",
         "ocupado-batch"},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> argumentos = {"generar", "--directorio", m_dir / c.directorio};
        argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, 1) << c.errores;
        EXPECT_EQ(r.Errores, c.errores);
    }
    // Only the run that named EMPLEADOS after the missing table wrote anything.
    EXPECT_EQ(archivos(out), (std::set<std::string>{"EMPLEADOS" + extension, "EMPLEADOS.ctl"}));
}

TEST_F(Generar, WithoutAConfigurationTheMessageNamesThePlacesLookedAt) {
    database::Engine::instance().shutdown();
    database::Engine::instance().setConfigPath(std::nullopt);
    const std::string ninguna = m_dir / "ninguna.ini";
    Environment configuracion("DBENGINE_CONFIG", ninguna.c_str());
    std::filesystem::create_directory(m_dir / "vacio");
    WorkingDirectory vacio(m_dir / "vacio");
    const std::string falta = "no se encontró la configuración del motor en " + ninguna;
    struct Caso {
        std::vector<std::string> argumentos;
        std::string errores;
    };
    const std::vector<Caso> casos = {
        {{"generar", "--tabla", "EMPLEADOS", "--archivo-plano", "p", "--usuario", "SCOTT"},
         "lindqual-cli: " + falta +
             ", y la base de datos local por omisión (en el directorio de trabajo) falta o no "
             "tiene tablas\n"},
        {{"comprobar", "--alias", "PROD", "--tabla", "EMPLEADOS", "--archivo-plano", "p"},
         "lindqual-cli: " + falta + ", así que no hay alias PROD\n"},
    };
    for (const Caso& c : casos) {
        const TResultado r = ejecutar(c.argumentos);
        EXPECT_EQ(r.Estado, 1);
        EXPECT_EQ(r.Errores, c.errores);
    }
    EXPECT_TRUE(archivos(m_dir / "vacio").empty());
}

TEST_F(Generar, APasswordWithALineBreakIsRefusedAndNeverShown) {
    Environment password("LINDQUAL_PASSWORD", "secreto\nrm -rf x");
    const TResultado r = generar();
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "EMPLEADOS: no se puede generar: Password no válido\n");
    EXPECT_TRUE(archivos(m_dir / "out").empty());
}

TEST_F(Generar, OnATerminalEachTableIsALineOfProgress) {
    useLocalDatabase("CREATE TABLE B (X INTEGER);");
    const TOpciones opciones = LeerOpciones({"generar", "--todas", "--archivo-plano", "p",
                                             "--usuario", "SCOTT", "--directorio", m_dir / "out"});
    std::ostringstream salida, errores;
    EXPECT_EQ(OrdenGenerar(opciones, salida, errores, true), 0);
    EXPECT_EQ(salida.str(), "[1/2] EMPLEADOS\n" + escritos(m_dir / "out", "EMPLEADOS") +
                                "[2/2] B\n" + escritos(m_dir / "out", "B") +
                                "Archivos generados\n");
    EXPECT_EQ(errores.str(), "");
}

TEST_F(Generar, NamesAndTypesOfAMegabyteFailOnlyTheirOwnTable) {
    const std::string megabyte(1 << 20, 'N');
    useLocalDatabase("CREATE TABLE \"" + megabyte +
                     "\" (X INTEGER);"
                     "CREATE TABLE TIPO_LARGO (X VARCHAR" +
                     std::string(1 << 20, ' ') + "(33), \"" + std::string(1 << 20, 'c') +
                     "\" INTEGER);"
                     "CREATE TABLE Z (X INTEGER);");
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", "p", "--usuario",
                                   "SCOTT", "--directorio", m_dir / "out", "--silencio"});
    // A file name of a megabyte is refused by Linux and Windows alike (wine makes up a short
    // name for it instead); the tables after it are written either way.
    EXPECT_EQ(r.Estado, r.Errores.empty() ? 0 : 1);
    EXPECT_LE(std::count(r.Errores.begin(), r.Errores.end(), '\n'), 1);
    if (!r.Errores.empty()) {
        EXPECT_TRUE(r.Errores.rfind(megabyte + ": no se pudo escribir ", 0) == 0);
    }
    const std::set<std::string> escritos = archivos(m_dir / "out");
    for (const std::string tabla : {"EMPLEADOS", "TIPO_LARGO", "Z"}) {
        EXPECT_TRUE(escritos.count(tabla + ".ctl")) << tabla;
        EXPECT_TRUE(escritos.count(tabla + extension)) << tabla;
    }

    writeFile(m_dir / "t.txt", "1;2\n");
    const TResultado comprobar =
        ejecutar({"comprobar", "--tabla", "TIPO_LARGO", "--archivo-plano", m_dir / "t.txt"});
    EXPECT_EQ(comprobar.Estado, 0);
    EXPECT_TRUE(comprobar.Errores.empty());
}
