#include "LineaOrdenesFixture.h"
#include "cli/ComprobacionPlano.h"

#include <filesystem>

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
};

const std::string plano = "1;\"Ana\";01 01 2020\n"
                          "2;Luis\n"
                          "3;Eva;01 01 2020;de mas\n"
                          "4;Bea;01 01 2020\r\n"
                          "5;\"P;Q\";01 01 2020\n"
                          "6;\"Di \"\"no\"\"\";01 01 2020\n"
                          "7;\"abierto;01 01 2020\n"
                          "8;Marcelo;01 01 2020";

} // namespace

TEST_F(Comprobar, ReportsShortAndLongLinesCrLfAndFieldsTooLongAndWritesNothing) {
    const TResultado r = comprobar(plano);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "");
    EXPECT_EQ(r.Salida,
              "Tabla CLIENTES, línea 2: 2 campos, la tabla tiene 3 columnas\n"
              "Tabla CLIENTES, línea 3: 4 campos, la tabla tiene 3 columnas\n"
              "Tabla CLIENTES, línea 4: termina en CR LF (un archivo de Windows); el cargador "
              "tomaría el CR como parte del último campo\n"
              "Tabla CLIENTES, línea 6: el campo 2 (NOMBRE) tiene 7 bytes, la columna 5\n"
              "Tabla CLIENTES, línea 7: unas comillas no se cierran\n"
              "Tabla CLIENTES, línea 7: 2 campos, la tabla tiene 3 columnas\n"
              "Tabla CLIENTES, línea 7: el campo 2 (NOMBRE) tiene 18 bytes, la columna 5\n"
              "Tabla CLIENTES, línea 8: el campo 2 (NOMBRE) tiene 7 bytes, la columna 5\n");
    EXPECT_EQ(readFile(m_dir / "clientes.txt"), plano);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()),
                            std::filesystem::directory_iterator()),
              3); // the database, the engine's configuration and the flat file
}

TEST_F(Comprobar, TheOptionsChooseTheTerminatorTheEnclosureAndHowManyLines) {
    EXPECT_EQ(comprobar(plano, {"--lineas", "2"}).Salida,
              "Tabla CLIENTES, línea 2: 2 campos, la tabla tiene 3 columnas\n");
    EXPECT_EQ(comprobar("5;\"P;Q\";01 01 2020\n", {"--sin-comillas"}).Salida,
              "Tabla CLIENTES, línea 1: 4 campos, la tabla tiene 3 columnas\n");
    const TResultado limpio =
        comprobar("1,\"A,B\",x\n2\t3\n", {"--terminador", "coma", "--lineas=1"});
    EXPECT_EQ(limpio.Estado, 0);
    EXPECT_EQ(limpio.Salida,
              "Tabla CLIENTES: nada que señalar en " + m_dir / "clientes.txt" + "\n");
    EXPECT_EQ(comprobar("1\t\"A\tB\"\tx\n", {"--terminador", "tabulador"}).Estado, 0);
    EXPECT_EQ(comprobar("1 Ana x\n", {"--terminador", "espacio"}).Estado, 0);
}

TEST_F(Comprobar, AMissingFileOrTableIsOneLineNamingTheTable) {
    const TResultado r = ejecutar({"comprobar", "--tabla", "CLIENTES", "--tabla", "NADA",
                                   "--archivo-plano", m_dir / "{tabla}.txt"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "Tabla CLIENTES: No se puede leer el archivo plano " +
                             m_dir / "CLIENTES.txt" + ".\nTabla NADA: no such table: NADA.\n");
    EXPECT_EQ(
        ejecutar({"comprobar", "--tabla", "CLIENTES", "--archivo-plano", m_dir.path()}).Errores,
        "Tabla CLIENTES: No se puede leer el archivo plano " + m_dir.path() + ".\n");
    EXPECT_EQ(ejecutar({"comprobar", "--tabla", "CLIENTES"}).Errores,
              "Tabla CLIENTES: Archivo Plano Inválido.\n");
}

TEST(ComprobacionPlano, ReadsNoFurtherThanTheLinesAndTheLineLengthAllow) {
    const std::vector<TColumnaCarga> columnas(2);
    TLecturaPlano lectura;
    lectura.Terminador = ";";
    lectura.Lineas = 3;
    lectura.LongitudMaxima = 10;

    std::string muchas;
    for (int i = 0; i < 1000; ++i)
        muchas += "a;b\n";
    std::istringstream lineas(muchas);
    EXPECT_TRUE(ComprobarPlano(lineas, columnas, lectura).empty());
    EXPECT_EQ(lineas.tellg(), 12);

    std::istringstream larga("a;b\n" + std::string(100000, 'x') + "\na;b;c\n");
    EXPECT_EQ(ComprobarPlano(larga, columnas, lectura),
              (std::vector<std::string>{"línea 2: tiene más de 10 bytes; no se lee más"}));
    EXPECT_EQ(larga.tellg(), 15);
}
