#include "LineaOrdenesFixture.h"
#include "cli/InformeComprobacion.h"
#include "cli/Json.h"
#include "support/Environment.h"
#include "support/Lector.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

class Comprobar : public EngineTest {
protected:
    void SetUp() override {
        useLocalDatabase("CREATE TABLE CLIENTES (ID INTEGER, NOMBRE VARCHAR(5), ALTA DATE);");
    }
    TResultado comprobar(const std::string& contenido, std::vector<std::string> extra = {}) {
        writeFile(m_dir / "clientes.txt", contenido);
        std::vector<std::string> argumentos = {"comprobar", "--tabla", "CLIENTES",
                                               "--archivo-plano", m_dir / "clientes.txt"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return ejecutar(argumentos);
    }
    // The last line comprobar writes for CLIENTES.
    std::string resumen(std::uintmax_t registros, std::uintmax_t saltados, std::uintmax_t cargarian,
                        std::uintmax_t rechazados) const {
        return "CLIENTES: " + std::to_string(registros) +
               (registros == 1 ? " registro leído" : " registros leídos") + " de " +
               m_dir / "clientes.txt" + ": " + std::to_string(saltados) +
               (saltados == 1 ? " saltado, " : " saltados, ") + std::to_string(cargarian) +
               " se cargarían, " + std::to_string(rechazados) + " se rechazarían\n";
    }
};

const std::string plano = "1;\"Ana\";01 01 2020\n"
                          "2;Luis\n"
                          "3;Eva;01 01 2020;de mas\n"
                          "4;Bea;01 01 2020\n"
                          "5;\"P;Q\";01 01 2020\n"
                          "6;\"Di \"\"no\"\"\";01 01 2020\n"
                          "7;\"abierto;01 01 2020\n"
                          "8;Marcelo;01 01 2020";

} // namespace

const std::string demasiadoLargo = "se rechazaría, campo 2 (NOMBRE): ORA-12899: value too large "
                                   "for column (actual: 7, maximum: 5)";

TEST_F(Comprobar, EachRecordTheLoaderWouldRejectWithItsReasonAndWritesNothing) {
    const TResultado r = comprobar(plano);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "");
    EXPECT_EQ(r.Salida, "CLIENTES, registro 2: se rechazaría, campo 3 (ALTA): Column not found "
                        "before end of logical record (use TRAILING NULLCOLS); el registro tiene 2 "
                        "campos, la tabla 3 columnas\n"
                        "CLIENTES, registro 3: 4 campos, la tabla tiene 3 columnas: el cargador no "
                        "lee los de más\n"
                        "CLIENTES, registro 6: " +
                            demasiadoLargo +
                            "\n"
                            "CLIENTES, registro 7: se rechazaría, campo 2 (NOMBRE): second "
                            "enclosure string not present\n"
                            "CLIENTES, registro 8: " +
                            demasiadoLargo + "\n" + resumen(8, 0, 4, 4));
    EXPECT_EQ(readFile(m_dir / "clientes.txt"), plano);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()),
                            std::filesystem::directory_iterator()),
              3); // the database, the engine's configuration and the flat file
}

TEST_F(Comprobar, TheLoadOptionsReadTheFileAsTheControlFileWouldTellTheLoader) {
    struct Caso {
        std::string contenido;
        std::vector<std::string> opciones;
        std::string hallazgos; // the lines before the summary
        std::string resumen;
    };
    const std::vector<Caso> casos = {
        {"1;A;31 12 1999\n2;B;1 2 2020\n3;C;\n4;D; 29 02 2024 \n", {}, "", resumen(4, 0, 4, 0)},
        {"1;A;32 01 2020\n2;B;2020-01-01\n",
         {},
         "CLIENTES, registro 1: se rechazaría, campo 3 (ALTA): ORA-01847: day of month must be "
         "between 1 and last day of month: \"32 01 2020\" con la máscara \"DD MM YYYY\"\n"
         // DD reads 20, the punctuation is left out, MM reads 20.
         "CLIENTES, registro 2: se rechazaría, campo 3 (ALTA): ORA-01843: not a valid month: "
         "\"2020-01-01\" con la máscara \"DD MM YYYY\"\n",
         resumen(2, 0, 0, 2)},
        {"1;A;2020-01-31 23:59:59\n2;B;\"2020/1/1 0:0:0\"\n",
         {"--formato-fecha-columna", "ALTA=YYYY-MM-DD HH24:MI:SS"},
         "",
         resumen(2, 0, 2, 0)},
        {"ID;NOMBRE;ALTA\r\n1;A;01 01 2020\r\n2;B\r\n",
         {"--cabecera", "--fin-de-registro", "crlf", "--trailing-nullcols"},
         "",
         resumen(3, 1, 2, 0)},
        {"1,5;A;\n", {"--coma-decimal"}, "", resumen(1, 0, 1, 0)},
        // The control file drops a dot only where it groups thousands: 3.5 is refused, not 35.
        {"1.234,5;A;\n3.5;B;\n",
         {"--coma-decimal"},
         "CLIENTES, registro 2: se rechazaría, campo 1 (ID): ORA-01722: invalid number: \"3.5\"\n",
         resumen(2, 0, 1, 1)},
        {"1;A;01 01 2020 AM\n",
         {"--formato-fecha", "DD MM YYYY AM"},
         "CLIENTES: la máscara \"DD MM YYYY AM\" de la columna ALTA tiene elementos que comprobar "
         "no conoce; sus fechas no se comprueban\n",
         resumen(1, 0, 1, 0)},
        {"", {}, "CLIENTES: el archivo plano está vacío\n", resumen(0, 0, 0, 0)},
    };
    for (const Caso& c : casos) {
        const TResultado r = comprobar(c.contenido, c.opciones);
        EXPECT_EQ(r.Salida, c.hallazgos + c.resumen) << c.contenido;
        EXPECT_EQ(r.Estado,
                  c.resumen.find(" 0 se rechazarían") != std::string::npos && !c.contenido.empty()
                      ? 0
                      : 1)
            << c.contenido;
        EXPECT_EQ(r.Errores, "");
    }
}

TEST_F(Comprobar, MonthNamesAndTheDecimalCharacterAreTheSessionsOfNlsLang) {
    const std::string datos = "1;A;01-ene-20\n2;B;01-DEC-99\n";
    EXPECT_EQ(comprobar(datos, {"--formato-fecha", "DD-MON-YY"}).Salida,
              "CLIENTES, registro 1: se rechazaría, campo 3 (ALTA): ORA-01843: not a valid month: "
              "\"01-ene-20\" con la máscara \"DD-MON-YY\"\n" +
                  resumen(2, 0, 1, 1));
    Environment espanol{"NLS_LANG", "SPANISH_SPAIN.AL32UTF8"};
    EXPECT_EQ(comprobar(datos, {"--formato-fecha", "DD-MON-YY"}).Salida,
              "CLIENTES, registro 2: se rechazaría, campo 3 (ALTA): ORA-01843: not a valid month: "
              "\"01-DEC-99\" con la máscara \"DD-MON-YY\"\n" +
                  resumen(2, 0, 1, 1));
    EXPECT_EQ(comprobar("1,5;A;\n").Estado, 0);
}

TEST_F(Comprobar, TheOptionsChooseTheTerminatorTheEnclosureAndHowManyLines) {
    EXPECT_EQ(comprobar(plano, {"--lineas", "1"}).Salida, resumen(1, 0, 1, 0));
    EXPECT_EQ(comprobar("5;\"P;Q\";01 01 2020\n", {"--sin-comillas"}).Salida,
              "CLIENTES, registro 1: se rechazaría, campo 3 (ALTA): ORA-01858: a non-numeric "
              "character was found where a numeric was expected: \"Q\"\" con la máscara \"DD MM "
              "YYYY\"\n" +
                  resumen(1, 0, 0, 1));
    const TResultado limpio =
        comprobar("1,\"A,B\",01 01 2020\n2\t3\n", {"--terminador", "coma", "--lineas=1"});
    EXPECT_EQ(limpio.Estado, 0);
    EXPECT_EQ(limpio.Salida, resumen(1, 0, 1, 0));
    EXPECT_EQ(comprobar("1\t\"A\tB\"\t\n", {"--terminador", "tabulador"}).Estado, 0);
    EXPECT_EQ(comprobar("1 Ana 1-1-2020\n", {"--terminador", "espacio"}).Estado, 0);
}

TEST_F(Comprobar, JsonIsOneObjectAFindingAndOneSummary) {
    const TResultado r = comprobar("x;A;\n2;B;\n", {"--json"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Salida,
              "{\"tabla\":\"CLIENTES\",\"clase\":\"numero\",\"registro\":1,\"linea\":1,"
              "\"rechazado\":true,\"columna\":\"ID\",\"campo\":1,\"error\":\"ORA-01722: invalid "
              "number\",\"texto\":\"campo 1 (ID): ORA-01722: invalid number: \\\"x\\\"\"}\n"
              "{\"tabla\":\"CLIENTES\",\"archivo_plano\":" +
                  CadenaJson(m_dir / "clientes.txt") +
                  ",\"elecciones\":{\"terminador\":\";\",\"comillas\":true,\"saltar\":0,"
                  "\"fin_de_registro\":\"" +
                  (runtime::HostProfile::native().loaderRecordEnd ==
                           runtime::HostProfile::RecordEnd::firstFound
                       ? "lf-o-crlf"
                       : "lf") +
                  "\",\"juego_caracteres\":\"\",\"trailing_nullcols\":false,\"columnas\":[{"
                  "\"nombre\":\"ID\"},{\"nombre\":\"NOMBRE\"},{\"nombre\":\"ALTA\",\"fecha\":"
                  "\"DD MM YYYY\"}]},\"registros\":2,\"saltados\":0,\"se_cargarian\":1,"
                  "\"se_rechazarian\":1,\"sin_comprobar\":0,\"todo_carga\":false}\n");
}

TEST_F(Comprobar, AFailureIsOneLineNamingTheTableWhatWasDoneAndWhere) {
    const TResultado r = ejecutar({"comprobar", "--tabla", "CLIENTES", "--tabla", "NADA",
                                   "--archivo-plano", m_dir / "{tabla}.txt"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "CLIENTES: no se pudo leer el archivo plano " + m_dir / "CLIENTES.txt" +
                             ": " + textoNoExiste() +
                             "\n"
                             "NADA: no se pudieron leer las columnas en la base de datos local: "
                             "no such table: NADA\n");
    EXPECT_EQ(
        ejecutar({"comprobar", "--tabla", "CLIENTES", "--archivo-plano", m_dir.path()}).Errores,
        "CLIENTES: no se pudo leer el archivo plano " + m_dir.path() + ": not a regular file\n");
    EXPECT_EQ(ejecutar({"comprobar", "--tabla", "CLIENTES"}).Errores,
              "CLIENTES: no se puede comprobar: Archivo Plano Inválido\n");
}

TEST_F(Comprobar, TheTableInThePathIsCheckedAsGenerarChecksIt) {
    useLocalDatabase("CREATE TABLE \"../fuera\" (X INTEGER);");
    writeFile(m_dir / "fuera.txt", "1\n");
    const TResultado r = ejecutar(
        {"comprobar", "--tabla", "../fuera", "--archivo-plano", m_dir / "sub/{tabla}.txt"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "../fuera: no se puede comprobar: El nombre de la tabla ../fuera no "
                         "sirve como nombre de archivo\n");
    // Without {tabla} the name is no path.
    EXPECT_EQ(ejecutar({"comprobar", "--tabla", "../fuera", "--archivo-plano", m_dir / "fuera.txt"})
                  .Estado,
              0);
}

TEST(InformeComprobacion, AFewFindingsOfEachKindAreShownAndTheRestCounted) {
    std::vector<TTratamiento> columnas(2);
    columnas[1].Columna.Nombre = "B\x1b[2J";
    columnas[1].Columna.Clase = TClaseColumna::texto;
    columnas[1].Columna.Longitud = 1;
    TLecturaPlano lectura;
    lectura.Forma.Terminador = ';';
    std::string texto;
    for (int i = 0; i < 10000; ++i)
        texto += i % 2 ? "a;bb\n" : "a\n";
    std::ostringstream salida;
    TInformeComprobacion informe("T", salida, false, 2);
    const TResumenPlano resumen = ComprobarPlano(lector(texto, 4096), columnas, lectura,
                                                 [&](const THallazgo& h) { informe.Hallazgo(h); });
    informe.Final(resumen, "t.txt", "{}");
    EXPECT_EQ(resumen.Registros, 10000u);
    EXPECT_EQ(resumen.Rechazados, 10000u);
    EXPECT_EQ(salida.str(),
              "T, registro 1: se rechazaría, campo 2 (B\\x1b[2J): Column not found before end of "
              "logical record (use TRAILING NULLCOLS); el registro tiene 1 campo, la tabla 2 "
              "columnas\n"
              "T, registro 2: se rechazaría, campo 2 (B\\x1b[2J): ORA-12899: value too large for "
              "column (actual: 2, maximum: 1)\n"
              "T, registro 3: se rechazaría, campo 2 (B\\x1b[2J): Column not found before end of "
              "logical record (use TRAILING NULLCOLS); el registro tiene 1 campo, la tabla 2 "
              "columnas\n"
              "T, registro 4: se rechazaría, campo 2 (B\\x1b[2J): ORA-12899: value too large for "
              "column (actual: 2, maximum: 1)\n"
              "T: 4.998 más sin mostrar: registros cortos\n"
              "T: 4.998 más sin mostrar: valores más largos que su columna\n"
              "T: 10.000 registros leídos de t.txt: 0 saltados, 0 se cargarían, 10.000 se "
              "rechazarían\n");
}
