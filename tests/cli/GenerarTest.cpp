#include "LineaOrdenesFixture.h"
#include "cli/Json.h"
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
        writeFile(m_plano, "");
    }

    // generar for EMPLEADOS into out/, with `extra` after the options every run needs.
    TResultado generar(std::vector<std::string> extra = {}) {
        std::vector<std::string> argumentos = {
            "generar",   "--tabla", "EMPLEADOS",    "--archivo-plano", m_plano,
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
    // A flat file that is there, named as the control file names it.
    const std::string m_plano = m_dir / "emple.txt";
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
              conFinDeLinea("LOAD DATA\nINFILE \"" + m_plano + "\"\nINTO TABLE EMPLEADOS APPEND\n"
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

// The loader reads the control file from wherever the script is run, so a relative path
// would name another file there.
TEST_F(Generar, ARelativeFlatFileIsWrittenAbsoluteOnceSaidAndAMissingOneIsWarnedOf) {
    useLocalDatabase("CREATE TABLE B (X INTEGER);");
    WorkingDirectory aqui(m_dir.path());
    std::filesystem::create_directory(m_dir / "datos");
    writeFile(m_dir / "datos/B.csv", "1\n");
    const std::string relativa = "datos" + std::string(1, perfil.separator) + "{tabla}.csv";
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", relativa,
                                   "--usuario", "SCOTT", "--directorio", m_dir / "out"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    const std::string absoluta = m_dir / "datos" + perfil.separator;
    EXPECT_EQ(r.Errores, "lindqual-cli: aviso: el archivo plano " + relativa + " se escribe como " +
                             absoluta + "{tabla}.csv, desde el directorio de trabajo\n"
                             "EMPLEADOS: aviso: el archivo plano " + absoluta +
                             "EMPLEADOS.csv no existe (todavía)\n");
    EXPECT_NE(readFile(m_dir / "out/B.ctl").find("INFILE \"" + absoluta + "B.csv\""),
              std::string::npos);
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("INFILE \"" + absoluta + "EMPLEADOS.csv\""),
              std::string::npos);
    // The script still names its files beside it.
    EXPECT_NE(readFile(m_dir / ("out/B" + extension)).find(" control=B.ctl log=B.log"),
              std::string::npos);
}

TEST_F(Generar, AValueTheRunHasNoUseForIsNamedWithWhy) {
    const std::string local = "la base de datos local";
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{"--cartera"},
         "--usuario SCOTT no se usa: con --cartera el guion entra como /@ORCL y la cartera pone "
         "el usuario"},
        {{"--usuario-bd", "ANA"}, "--usuario-bd ANA no se usa: " + local + " no pide usuario"},
        {{"--longitud-lob", "4000"},
         "--longitud-lob 4000 no se usó: la tabla no tiene columnas CLOB o NCLOB (" + local +
             " no las da: sus textos son CHAR)"},
        {{"--formato-timestamp", "YYYY-MM-DD HH24:MI:SS.FF"},
         "--formato-timestamp no se usó: la tabla no tiene columnas TIMESTAMP"},
        // Used: nothing to say.
        {{"--formato-fecha-columna", "ALTA=YYYY", "--formato-fecha", "DD/MM/YYYY"}, ""},
    };
    for (const auto& [opciones, aviso] : casos) {
        const TResultado r = generar(opciones);
        EXPECT_EQ(r.Estado, 0) << aviso;
        EXPECT_EQ(r.Errores, aviso.empty() ? "" : "lindqual-cli: aviso: " + aviso + "\n");
        EXPECT_EQ(r.Salida, escritos(m_dir / "out", "EMPLEADOS"));
    }
}

TEST_F(Generar, JsonIsOneSummaryATableWithItsChoicesAndItsFiles) {
    const TResultado r = generar({"--json", "--coma-decimal", "--trailing-nullcols"});
    EXPECT_EQ(r.Estado, 0);
    const std::string ctl = m_dir / "out" + perfil.separator + "EMPLEADOS.ctl";
    const std::string guion = m_dir / "out" + perfil.separator + "EMPLEADOS" + extension;
    const std::string fin =
        perfil.loaderRecordEnd == runtime::HostProfile::RecordEnd::firstFound ? "lf-o-crlf" : "lf";
    EXPECT_EQ(r.Salida,
              "{\"tabla\":\"EMPLEADOS\",\"elecciones\":{\"terminador\":\";\",\"comillas\":true,"
              "\"saltar\":0,\"fin_de_registro\":\"" +
                  fin +
                  "\",\"juego_caracteres\":\"\",\"trailing_nullcols\":true,\"columnas\":[{"
                  "\"nombre\":\"CODIGO\",\"coma_decimal\":"
                  "\"" + std::string(38, '9') + "D" + std::string(38, '9') + "\"},{\"nombre\":\"NOMBRE\"},{"
                  "\"nombre\":\"ALTA\",\"fecha\":\"DD MM YYYY\"},{\"nombre\":\"NOTAS\","
                  "\"longitud_campo\":1000}]},\"archivos\":[" +
                  CadenaJson(ctl) + "," + CadenaJson(guion) + "]}\n");
    EXPECT_EQ(r.Errores, "");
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
        {{"--archivo-plano", m_dir / "{tabla}.txt"}, ".ctl", "INFILE \"" + m_dir / "EMPLEADOS.txt\""},
        {{"--archivo-plano", m_dir / "{tabla}/{tabla}-1.txt"},
         ".ctl",
         "INFILE \"" + m_dir / "EMPLEADOS/EMPLEADOS-1.txt\""},
        {{"--ejecutable", "sqlldr73"}, extension, "sqlldr73 errors=32000 userid=SCOTT/"},
        {{"--servidor", "db:1521/PDB"}, extension, "userid=SCOTT/tiger@db:1521/PDB "},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> opciones = c.opciones;
        // A later --archivo-plano is the only one given twice: replace rather than repeat it.
        std::vector<std::string> argumentos = {"generar", "--tabla",      "EMPLEADOS",  "--usuario",
                                               "SCOTT",   "--directorio", m_dir / "out"};
        if (opciones[0] != "--archivo-plano")
            argumentos.insert(argumentos.end(), {"--archivo-plano", m_plano});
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
            "generar",   "--tabla", "EMPLEADOS",    "--archivo-plano", m_plano,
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
    for (const std::string tabla : {"EMPLEADOS", "A", "Mixto B"})
        writeFile(m_dir / (tabla + ".txt"), "");
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", m_dir / "{tabla}.txt",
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
    EXPECT_NE(control.find("INFILE \"" + m_dir / "Mixto B.txt\""), std::string::npos);
    EXPECT_NE(control.find("INTO TABLE \"Mixto B\" APPEND"), std::string::npos);
}

TEST_F(Generar, AllTablesAreTheDatabasesOwnWithoutSqlitesAndItHasNoOtherSchema) {
    useLocalDatabase("CREATE TABLE CONTADOR (ID INTEGER PRIMARY KEY AUTOINCREMENT);"
                     "INSERT INTO CONTADOR DEFAULT VALUES;");
    ASSERT_EQ(tables(""), (std::vector<std::string>{"EMPLEADOS", "CONTADOR", "sqlite_sequence"}));
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", m_plano, "--usuario",
                                   "SCOTT", "--directorio", m_dir / "out", "--silencio"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(archivos(m_dir / "out"),
              (std::set<std::string>{"CONTADOR" + extension, "CONTADOR.ctl",
                                     "EMPLEADOS" + extension, "EMPLEADOS.ctl"}));

    const TResultado esquema =
        ejecutar({"generar", "--todas", "--esquema", "MAIN", "--archivo-plano", m_plano, "--usuario",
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
        {{"--tabla", "NO_EXISTE", "--tabla", "EMPLEADOS", "--archivo-plano", m_plano, "--usuario",
          "SCOTT"},
         "NO_EXISTE: no se pudieron leer las columnas en la base de datos local: no such table: "
         "NO_EXISTE\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", m_plano},
         "EMPLEADOS: no se puede generar: Usuario no válido\n"},
        {{"--tabla", "EMPLEADOS", "--usuario", "SCOTT"},
         "EMPLEADOS: no se puede generar: Archivo Plano Inválido\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", m_plano, "--usuario", "SCOTT", "--formato-fecha",
          " "},
         "EMPLEADOS: no se puede generar: Formato de fecha no válido\n"},
        {{"--alias", "NINGUNO", "--todas", "--archivo-plano", m_plano, "--usuario", "SCOTT"},
         "lindqual-cli: el alias NINGUNO no está en la configuración del motor (" + m_dir.path() +
             "/dbengine.ini); no tiene ningún alias\n"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", m_plano, "--usuario", "SCOTT"},
         "EMPLEADOS: no se pudo escribir " + ocupado + perfil.separator +
             "EMPLEADOS.ctl: File access denied\n",
         "ocupado"},
        {{"--tabla", "EMPLEADOS", "--archivo-plano", m_plano, "--usuario", "SCOTT"},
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

TEST_F(Generar, AnUnknownAliasIsOneLineListingTheKnownOnes) {
    useConfig(engineSection() + "[PRUEBAS]\nTYPE = STANDARD\nPATH = p.sqlite\n[PROD]\nTYPE = ORACLE\n");
    for (const std::vector<std::string>& tablas :
         {std::vector<std::string>{"--todas"}, {"--tabla", "A", "--tabla", "B"}}) {
        std::vector<std::string> argumentos = {"generar", "--alias", "prod", "--archivo-plano",
                                               m_plano, "--usuario", "SCOTT", "--directorio",
                                               m_dir.path()};
        argumentos.insert(argumentos.end(), tablas.begin(), tablas.end());
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, 1);
        EXPECT_EQ(r.Errores, "lindqual-cli: el alias prod no está en la configuración del motor (" +
                                 m_dir.path() + "/dbengine.ini); sus alias son PRUEBAS, PROD\n");
    }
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
        {{"generar", "--tabla", "EMPLEADOS", "--archivo-plano", m_plano, "--usuario", "SCOTT"},
         "lindqual-cli: " + falta +
             ", y la base de datos local por omisión, " + m_dir / "vacio" + perfil.separator +
             "local.sqlite, falta o no tiene tablas\n"},
        {{"comprobar", "--alias", "PROD", "--tabla", "EMPLEADOS", "--archivo-plano", m_plano},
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
    const TOpciones opciones = LeerOpciones({"generar", "--todas", "--archivo-plano", m_plano,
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
    const std::string columna(1 << 20, 'c');
    useLocalDatabase("CREATE TABLE \"" + megabyte +
                     "\" (X INTEGER);"
                     "CREATE TABLE TIPO_LARGO (X VARCHAR" +
                     std::string(1 << 20, ' ') +
                     "(33));"
                     "CREATE TABLE COLUMNA_LARGA (\"" +
                     columna +
                     "\" INTEGER);"
                     "CREATE TABLE Z (X INTEGER);");
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", m_plano, "--usuario",
                                   "SCOTT", "--directorio", m_dir / "out", "--silencio"});
    // No Oracle name is longer than 128 bytes (SQL Language Reference, "Database Object Names
    // and Qualifiers"): both such tables fail, each on one line naming what Oracle cannot hold,
    // and the others are written.
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(std::count(r.Errores.begin(), r.Errores.end(), '\n'), 2) << r.Errores.size();
    EXPECT_NE(r.Errores.find(megabyte +
                             ": no se pudieron leer las columnas en la base de datos "
                             "local: Oracle no admite el nombre " +
                             megabyte + ": pasa de 128 bytes\n"),
              std::string::npos);
    EXPECT_NE(r.Errores.find("COLUMNA_LARGA: no se pudieron leer las columnas en la base de datos "
                             "local: Oracle no admite el nombre " +
                             columna + ": pasa de 128 bytes\n"),
              std::string::npos);
    EXPECT_EQ(archivos(m_dir / "out"),
              (std::set<std::string>{"EMPLEADOS.ctl", "EMPLEADOS" + extension, "TIPO_LARGO.ctl",
                                     "TIPO_LARGO" + extension, "Z.ctl", "Z" + extension}));

    writeFile(m_dir / "t.txt", "1\n");
    const TResultado comprobar =
        ejecutar({"comprobar", "--tabla", "TIPO_LARGO", "--archivo-plano", m_dir / "t.txt"});
    EXPECT_EQ(comprobar.Estado, 0);
    EXPECT_TRUE(comprobar.Errores.empty());
}

TEST_F(Generar, AllTablesWithNoneToWriteSaysSoAndFails) {
    useLocalDatabase("DROP TABLE EMPLEADOS;");
    const TResultado r = ejecutar({"generar", "--todas", "--archivo-plano", m_plano, "--usuario",
                                   "SCOTT", "--directorio", m_dir / "out"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Salida, "");
    EXPECT_EQ(r.Errores, "lindqual-cli: --todas no encontró tablas propias en la base de datos "
                         "local: no se escribió nada\n");
    EXPECT_TRUE(archivos(m_dir / "out").empty());
}

// Utilities, "Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY": with a blank or tab
// terminator and the optional enclosure, an empty field without quotes shifts the ones after it.
// The command line says so on standard error and writes the window's bytes all the same.
TEST_F(Generar, ABlankOrTabTerminatorWithTheEnclosureIsWarnedOfAndWrittenAsTheWindowDoes) {
    const std::pair<const char*, const char*> casos[] = {{"tabulador", "\t"}, {"espacio", " "}};
    for (const auto& [opcion, caracter] : casos) {
        const TResultado r = generar({"--terminador", opcion, "--silencio"});
        EXPECT_EQ(r.Estado, 0);
        EXPECT_EQ(r.Errores.rfind(std::string("EMPLEADOS: aviso: con el terminador ") + opcion +
                                      " y OPTIONALLY ENCLOSED BY, ",
                                  0),
                  0u)
            << r.Errores;
        EXPECT_NE(r.Errores.find("(SQL*Loader, \"Fields Using OPTIONALLY ENCLOSED BY with "
                                 "TERMINATED BY\")"),
                  std::string::npos);
        EXPECT_EQ(std::count(r.Errores.begin(), r.Errores.end(), '\n'), 1);
        EXPECT_EQ(readFile(m_dir / "out/EMPLEADOS.ctl"),
                  conFinDeLinea("LOAD DATA\nINFILE \"" + m_plano + "\"\n"
                                            "INTO TABLE EMPLEADOS APPEND\n"
                                            "FIELDS TERMINATED BY \"" +
                                caracter +
                                "\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n        CODIGO,\n"
                                "        NOMBRE,\n        ALTA   DATE \"DD MM YYYY\",\n"
                                "        NOTAS CHAR(1000)  )\n"));
    }
    const TResultado sinComillas = generar({"--terminador", "tabulador", "--sin-comillas"});
    EXPECT_EQ(sinComillas.Estado, 0);
    EXPECT_EQ(sinComillas.Errores, "");
}

// A decimal comma in fields that a comma ends and nothing encloses would split every number.
TEST_F(Generar, DecimalCommasWithACommaTerminatorAndNoEnclosureAreRefused) {
    const TResultado r = generar({"--coma-decimal", "--terminador", "coma", "--sin-comillas"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "EMPLEADOS: no se puede generar: La coma decimal no puede ir con el "
                         "terminador coma y sin comillas: cada número se partiría en dos "
                         "campos\n");
    EXPECT_TRUE(archivos(m_dir / "out").empty());
    EXPECT_EQ(generar({"--coma-decimal", "--terminador", "coma"}).Estado, 0);
}

// OCI-28212: the double quote is the password's own delimiter; the script without the password
// needs none.
TEST_F(Generar, APasswordWithADoubleQuoteIsRefusedNamingTheWaysWithoutIt) {
    Environment password("LINDQUAL_PASSWORD", "ti\"ger");
    const TResultado r = generar();
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "EMPLEADOS: no se puede generar: Password no válido: el cargador no lee "
                         "una password con comillas dobles en su línea de órdenes "
                         "(--pedir-password o --cartera no la escriben en el guion)\n");
    EXPECT_TRUE(archivos(m_dir / "out").empty());
    EXPECT_EQ(generar({"--pedir-password"}).Estado, 0);
}
