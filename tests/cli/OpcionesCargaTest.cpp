#include "LineaOrdenesFixture.h"
#include "cli/Opciones.h"
#include "support/Environment.h"

#include <filesystem>

namespace {

const std::string extension = runtime::HostProfile::native().batchExtension;

class OpcionesCarga : public EngineTest {
protected:
    void SetUp() override {
        useLocalDatabase("CREATE TABLE EMPLEADOS (CODIGO INTEGER, IMPORTE NUMERIC(10,2),"
                         " ALTA DATE, NOTAS TEXT);");
        std::filesystem::create_directory(m_dir / "out");
        writeFile(m_plano, "");
    }

    TResultado generar(const std::vector<std::string>& extra) {
        std::vector<std::string> argumentos = {
            "generar",   "--tabla", "EMPLEADOS",    "--archivo-plano", m_plano,
            "--usuario", "SCOTT",   "--directorio", m_dir / "out"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return ejecutar(argumentos);
    }

    std::string control() const { return readFile(m_dir / "out/EMPLEADOS.ctl"); }
    std::string guion() const { return readFile(m_dir / ("out/EMPLEADOS" + extension)); }

    const std::string m_plano = m_dir / "emple.txt";
};

} // namespace

TEST_F(OpcionesCarga, EachOptionReachesItsFile) {
    Environment password("LINDQUAL_PASSWORD", "tiger");
    struct Caso {
        std::vector<std::string> opciones;
        bool enGuion;
        std::string esperado;
    };
    const std::vector<Caso> casos = {
        {{"--cabecera"}, false, "OPTIONS (SKIP=1)\nLOAD DATA\n"},
        {{"--saltar", "4"}, false, "OPTIONS (SKIP=4)\nLOAD DATA\n"},
        {{"--saltar=0"}, false, "LOAD DATA\nINFILE"},
        {{"--trailing-nullcols"}, false, "'\"'\nTRAILING NULLCOLS\n(\n"},
        {{"--metodo", "truncate"}, false, "INTO TABLE EMPLEADOS TRUNCATE\n"},
        {{"--metodo=insert"}, false, "INTO TABLE EMPLEADOS INSERT\n"},
        {{"--juego-caracteres", "AL32UTF8"}, false, "LOAD DATA\nCHARACTERSET AL32UTF8\n"},
        {{"--fin-de-registro", "crlf"}, false, "INFILE \"" + m_plano + "\" \"str '\\r\\n'\"\n"},
        {{"--fin-de-registro", "lf"}, false, "INFILE \"" + m_plano + "\"\nINTO"},
        {{"--formato-fecha-columna", "ALTA=YYYY-MM-DD"}, false, "ALTA   DATE \"YYYY-MM-DD\""},
        {{"--formato-fecha-columna=ALTA=DD/MM/YYYY HH24:MI"},
         false,
         "ALTA   DATE \"DD/MM/YYYY HH24:MI\""},
        {{"--coma-decimal"}, false, "IMPORTE \"TO_NUMBER(CASE WHEN REGEXP_LIKE(:IMPORTE, '"},
        {{"--archivo-malo", "/x/e.bad", "--archivo-descartes", "/x/e.dsc"},
         false,
         "INFILE \"" + m_plano + "\"\nBADFILE \"/x/e.bad\"\nDISCARDFILE \"/x/e.dsc\"\n"},
        {{"--errores", "10"}, true, "sqlldr errors=10 userid=SCOTT/tiger@ORCL "},
        {{"--pedir-password"}, true, "sqlldr errors=32000 userid=SCOTT@ORCL "},
        {{"--cartera"}, true, "sqlldr errors=32000 userid=/@ORCL "},
    };
    for (const Caso& c : casos) {
        const TResultado r = generar(c.opciones);
        ASSERT_EQ(r.Estado, 0) << r.Errores;
        EXPECT_NE((c.enGuion ? guion() : control()).find(conFinDeLinea(c.esperado)),
                  std::string::npos)
            << c.esperado;
    }
}

TEST_F(OpcionesCarga, NeitherLoginWithoutPasswordNeedsOne) {
    Environment sinPassword("LINDQUAL_PASSWORD", nullptr);
    EXPECT_EQ(generar({}).Errores,
              "EMPLEADOS: falta la password del cargador: LINDQUAL_PASSWORD no está definida y no "
              "hay terminal donde preguntar\n");
    EXPECT_EQ(generar({"--pedir-password"}).Estado, 0);
    EXPECT_EQ(guion(), lineaDeBatch("sqlldr errors=32000 userid=SCOTT@ORCL "
                                     "control=EMPLEADOS.ctl log=EMPLEADOS.log\n"));
    const TResultado r = ejecutar({"generar", "--tabla", "EMPLEADOS", "--archivo-plano", m_plano,
                                   "--cartera", "--directorio", m_dir / "out"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(guion(), lineaDeBatch("sqlldr errors=32000 userid=/@ORCL control=EMPLEADOS.ctl "
                                     "log=EMPLEADOS.log\n"));
}

TEST_F(OpcionesCarga, ValuesTheControlFileCannotHoldFailTheTableBeforeTheDisk) {
    Environment password("LINDQUAL_PASSWORD", "tiger");
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{"--archivo-plano", m_dir / "\"e\".txt"},
         "Archivo Plano Inválido: su ruta no puede llevar comillas dobles ni saltos de línea"},
        {{"--formato-fecha", "DD\nMM"},
         "Formato de fecha no válido: no puede llevar comillas dobles ni saltos de línea"},
        {{"--formato-fecha-columna", "BAJA=DD"}, "La tabla no tiene la columna BAJA"},
        {{"--formato-fecha-columna", "NOTAS=DD"}, "La columna NOTAS no es de fecha"},
        {{"--archivo-malo", "/x\"y"},
         "La ruta del archivo malo no puede llevar comillas dobles ni saltos de línea"},
        {{"--juego-caracteres", "UTF8 X"}, "Juego de caracteres no válido: UTF8 X"},
    };
    for (const auto& [opciones, mensaje] : casos) {
        std::vector<std::string> argumentos = {"generar", "--tabla",      "EMPLEADOS",  "--usuario",
                                               "SCOTT",   "--directorio", m_dir / "out"};
        if (opciones[0] != "--archivo-plano")
            argumentos.insert(argumentos.end(), {"--archivo-plano", m_plano});
        argumentos.insert(argumentos.end(), opciones.begin(), opciones.end());
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, 1);
        EXPECT_EQ(r.Errores, "EMPLEADOS: no se puede generar: " + mensaje + "\n");
        EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out")) << mensaje;
    }
}

TEST(OpcionesCargaUso, BadUsageIsOneLineAndStatusTwo) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{"generar", "--tabla", "T", "--metodo", "merge"},
         "el valor merge no sirve para --metodo (insert|append|replace|truncate)"},
        {{"generar", "--tabla", "T", "--fin-de-registro", "cr"},
         "el valor cr no sirve para --fin-de-registro (lf|crlf)"},
        // A value that starts with a dash is given with =.
        {{"generar", "--tabla", "T", "--saltar=-1"}, "--saltar necesita un número, no -1"},
        {{"generar", "--tabla", "T", "--longitud-lob", "0"},
         "--longitud-lob necesita un número desde 1, no 0"},
        {{"generar", "--tabla", "T", "--errores", "muchos"},
         "--errores necesita un número, no muchos"},
        {{"generar", "--tabla", "T", "--errores"}, "--errores necesita un valor (N)"},
        {{"generar", "--tabla", "T", "--cabecera", "--saltar", "2"},
         "--cabecera y --saltar no van juntas"},
        {{"generar", "--tabla", "T", "--cartera", "--pedir-password"},
         "--pedir-password y --cartera no van juntas"},
        {{"generar", "--tabla", "T", "--coma-decimal=si"}, "--coma-decimal no lleva valor"},
        {{"generar", "--tabla", "T", "--metodo", "insert", "--metodo", "append"},
         "--metodo se dio más de una vez"},
        {{"generar", "--tabla", "T", "--formato-fecha-columna", "ALTA"},
         "--formato-fecha-columna necesita COLUMNA=MASCARA, no ALTA"},
        {{"generar", "--tabla", "T", "--formato-fecha-columna", "=DD"},
         "--formato-fecha-columna necesita COLUMNA=MASCARA, no =DD"},
        {{"generar", "--tabla", "T", "--formato-fecha-columna", "A=DD", "--formato-fecha-columna",
          "A=MM"},
         "--formato-fecha-columna se dio dos veces para A"},
        {{"comprobar", "--tabla", "T", "--metodo", "insert"}, "--metodo no sirve con comprobar"},
        {{"generar", "--tabla", "T", "--detectar", "--lineas", "0"},
         "--lineas necesita un número desde 1, no 0"},
        // Without --detectar, generar reads no line.
        {{"generar", "--tabla", "T", "--lineas", "todas"}, "--lineas no sirve con generar"},
    };
    for (const auto& [argumentos, mensaje] : casos) {
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, 2) << mensaje;
        EXPECT_EQ(r.Errores, "lindqual-cli: " + mensaje + " (lindqual-cli --help)\n");
    }
}

TEST(OpcionesCargaUso, ReadIntoTheLoadOptionsWithTheGivenChoicesTyped) {
    const TOpciones o = LeerOpciones({"generar", "--tabla", "T", "--terminador", "coma",
                                      "--formato-fecha-columna", "A=DD", "--formato-fecha-columna",
                                      "B=MM", "--detectar", "--lineas", "todas", "--errores=0"});
    EXPECT_EQ(o.Carga.Dadas.Terminador, 1);
    EXPECT_EQ(o.Tablas, std::vector<std::string>{"T"});
    EXPECT_EQ(o.Carga.Dadas.FormatosColumna,
              (std::map<std::string, std::string>{{"A", "DD"}, {"B", "MM"}}));
    EXPECT_TRUE(o.Carga.Detectar);
    EXPECT_FALSE(o.Carga.LineasDeteccion);
    EXPECT_EQ(o.Carga.Control.Errores, 0u);
    // What detection may choose is given only where an option said so.
    EXPECT_FALSE(o.Carga.Dadas.Saltar);
    EXPECT_FALSE(o.Carga.Dadas.FormatoFecha);
    EXPECT_FALSE(o.Carga.Dadas.JuegoCaracteres);
    EXPECT_EQ(LeerOpciones({"generar", "--tabla", "T", "--detectar"}).Carga.LineasDeteccion,
              std::optional<std::size_t>(10000));
}

TEST(OpcionesCargaUso, HelpListsTheLoadOptions) {
    const std::string ayuda = ejecutar({"--help"}).Salida;
    for (const char* opcion :
         {"--cabecera", "--saltar N", "--trailing-nullcols",
          "--metodo insert|append|replace|truncate", "--juego-caracteres NOMBRE",
          "--fin-de-registro lf|crlf", "--formato-fecha-columna COLUMNA=MASCARA",
          "--formato-timestamp MASCARA", "--coma-decimal", "--longitud-lob N", "--errores N",
          "por omisión 32000", "--archivo-malo RUTA", "--archivo-descartes RUTA",
          "--pedir-password", "--cartera", "--detectar", "--lineas N|todas", "por omisión append"})
        EXPECT_NE(ayuda.find(opcion), std::string::npos) << opcion;
}
