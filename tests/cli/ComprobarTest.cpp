#include "LineaOrdenesFixture.h"
#include "cli/InformeComprobacion.h"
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
    std::string resumen(std::uintmax_t lineas, std::uintmax_t conHallazgos) const {
        return "CLIENTES: " + std::to_string(lineas) +
               (lineas == 1 ? " línea leída" : " líneas leídas") + " de " + m_dir / "clientes.txt" +
               ", " + std::to_string(conHallazgos) + " con hallazgos\n";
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

const std::string crLf = "termina en CR LF (un archivo de Windows); el cargador tomaría el CR "
                         "como parte del último campo";

} // namespace

TEST_F(Comprobar, ReportsEachKindOfFindingWithItsLineAndWritesNothing) {
    const TResultado r = comprobar(plano);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "");
    EXPECT_EQ(r.Salida, "CLIENTES, línea 2: 2 campos, la tabla tiene 3 columnas\n"
                        "CLIENTES, línea 3: 4 campos, la tabla tiene 3 columnas\n"
                        "CLIENTES, línea 6: el campo 2 (NOMBRE) tiene 7 bytes, la columna 5\n"
                        "CLIENTES, línea 7: el campo 2 (NOMBRE) tiene 18 bytes, la columna 5\n"
                        "CLIENTES, línea 7: unas comillas no se cierran\n"
                        "CLIENTES, línea 7: 2 campos, la tabla tiene 3 columnas\n"
                        "CLIENTES, línea 8: el campo 2 (NOMBRE) tiene 7 bytes, la columna 5\n" +
                            resumen(8, 5));
    EXPECT_EQ(readFile(m_dir / "clientes.txt"), plano);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()),
                            std::filesystem::directory_iterator()),
              3); // the database, the engine's configuration and the flat file
}

TEST_F(Comprobar, FindsDatesHeadersMarksEmptyFilesAndLineEnds) {
    struct Caso {
        std::string contenido;
        std::vector<std::string> opciones;
        std::string hallazgos; // the lines before the summary
        std::uintmax_t lineas;
        std::uintmax_t conHallazgos;
    };
    const bool crLfEsFin = runtime::HostProfile::native().loaderRecordEnd ==
                           runtime::HostProfile::RecordEnd::firstFound;
    const std::vector<Caso> casos = {
        {"1;A;31 12 1999\n2;B;1 2 2020\n3;C;\n4;D; 29 02 2024 \n", {}, "", 4, 0},
        {"1;A;32 01 2020\n2;B;29 02 2023\n3;C;2020-01-01\n4;D;01 13 2020\n5;E;1 1 20201\n",
         {},
         "CLIENTES, línea 1: el campo 3 (ALTA) no casa con la máscara \"DD MM YYYY\": 32 01 2020\n"
         "CLIENTES, línea 2: el campo 3 (ALTA) no casa con la máscara \"DD MM YYYY\": 29 02 2023\n"
         "CLIENTES, línea 3: el campo 3 (ALTA) no casa con la máscara \"DD MM YYYY\": 2020-01-01\n"
         "CLIENTES, línea 4: el campo 3 (ALTA) no casa con la máscara \"DD MM YYYY\": 01 13 2020\n"
         "CLIENTES, línea 5: el campo 3 (ALTA) no casa con la máscara \"DD MM YYYY\": 1 1 20201\n",
         5,
         5},
        {"1;A;2020-01-31 23:59:59\n2;B;\"2020/1/1 0:0:0\"\n3;C;2020-01-31 24:00:00\n",
         {"--formato-fecha", "YYYY-MM-DD HH24:MI:SS"},
         "CLIENTES, línea 3: el campo 3 (ALTA) no casa con la máscara \"YYYY-MM-DD HH24:MI:SS\": "
         "2020-01-31 24:00:00\n",
         3,
         1},
        {"1;A;01-ene-20\n2;B;01-DEC-99\n3;C;01-XYZ-20\n",
         {"--formato-fecha", "DD-MON-YY"},
         "CLIENTES, línea 3: el campo 3 (ALTA) no casa con la máscara \"DD-MON-YY\": 01-XYZ-20\n",
         3,
         1},
        {"1;A;01 01 2020 AM\n",
         {"--formato-fecha", "DD MM YYYY AM"},
         "CLIENTES: la máscara \"DD MM YYYY AM\" tiene elementos que comprobar no conoce; las "
         "fechas no se comprueban\n",
         1,
         0},
        {"id; \"Nombre\" ;alta\n1;A;01 01 2020\n",
         {},
         "CLIENTES, línea 1: es una cabecera (los nombres de las columnas); el cargador la "
         "cargaría como una fila más\n",
         2,
         1},
        {"\xEF\xBB\xBF"
         "1;A;01 01 2020\n",
         {},
         "CLIENTES, línea 1: empieza por la marca de orden de bytes de UTF-8 (EF BB BF); el "
         "cargador la leería como parte del primer campo\n",
         1,
         1},
        {"", {}, "CLIENTES: el archivo plano está vacío\n", 0, 1},
        // CR LF in a file whose first record ends in LF.
        {"1;A;01 01 2020\n2;B;01 01 2020\r\n", {}, "CLIENTES, línea 2: " + crLf + "\n", 2, 1},
        // A file of CR LF records: the loader's own record end on a host that takes it.
        {"1;A;01 01 2020\r\n2;B;01 01 2020\r\n3;C;01 01 2020\n4;D;01 01 2020",
         {},
         crLfEsFin ? "CLIENTES, línea 3: termina en un LF sin CR; el cargador, que toma CR LF "
                     "como fin de registro por la primera línea, la uniría con la siguiente\n"
                   : "CLIENTES, línea 1: " + crLf + "\nCLIENTES, línea 2: " + crLf + "\n",
         4,
         crLfEsFin ? 1u : 2u},
    };
    for (const Caso& c : casos) {
        const TResultado r = comprobar(c.contenido, c.opciones);
        EXPECT_EQ(r.Salida, c.hallazgos + resumen(c.lineas, c.conHallazgos)) << c.contenido;
        EXPECT_EQ(r.Estado, c.conHallazgos ? 1 : 0) << c.contenido;
        EXPECT_EQ(r.Errores, "");
    }
}

TEST_F(Comprobar, TheOptionsChooseTheTerminatorTheEnclosureAndHowManyLines) {
    EXPECT_EQ(comprobar(plano, {"--lineas", "2"}).Salida,
              "CLIENTES, línea 2: 2 campos, la tabla tiene 3 columnas\n" + resumen(2, 1));
    EXPECT_EQ(comprobar("5;\"P;Q\";01 01 2020\n", {"--sin-comillas"}).Salida,
              "CLIENTES, línea 1: el campo 3 (ALTA) no casa con la máscara \"DD MM YYYY\": Q\"\n"
              "CLIENTES, línea 1: 4 campos, la tabla tiene 3 columnas\n" +
                  resumen(1, 1));
    const TResultado limpio =
        comprobar("1,\"A,B\",01 01 2020\n2\t3\n", {"--terminador", "coma", "--lineas=1"});
    EXPECT_EQ(limpio.Estado, 0);
    EXPECT_EQ(limpio.Salida, resumen(1, 0));
    EXPECT_EQ(comprobar("1\t\"A\tB\"\t\n", {"--terminador", "tabulador"}).Estado, 0);
    EXPECT_EQ(comprobar("1 Ana 1-1-2020\n", {"--terminador", "espacio"}).Estado, 0);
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
    columnas[1].Columna.Longitud = 1;
    TLecturaPlano lectura;
    lectura.Forma.Terminador = ';';
    std::string texto;
    for (int i = 0; i < 10000; ++i)
        texto += i % 2 ? "a;bb\n" : "a\n";
    std::ostringstream salida;
    TInformeComprobacion informe("T", salida, 2);
    const TResumenPlano resumen = ComprobarPlano(lector(texto, 4096), columnas, lectura,
                                                 [&](const THallazgo& h) { informe.Hallazgo(h); });
    informe.Final(resumen, "t.txt");
    EXPECT_EQ(resumen.Lineas, 10000u);
    EXPECT_EQ(resumen.ConHallazgos, 10000u);
    EXPECT_EQ(salida.str(), "T, línea 1: 1 campo, la tabla tiene 2 columnas\n"
                            "T, línea 2: el campo 2 (B\\x1b[2J) tiene 2 bytes, la columna 1\n"
                            "T, línea 3: 1 campo, la tabla tiene 2 columnas\n"
                            "T, línea 4: el campo 2 (B\\x1b[2J) tiene 2 bytes, la columna 1\n"
                            "T: 4.998 hallazgos más sin mostrar: número de campos distinto del "
                            "de columnas\n"
                            "T: 4.998 hallazgos más sin mostrar: campos más largos que su columna\n"
                            "T: 10.000 líneas leídas de t.txt, 10.000 con hallazgos\n");
}
