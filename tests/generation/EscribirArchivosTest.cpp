#include "generation/EscribirArchivos.h"
#include "runtime/HostProfile.h"
#include "runtime/Paths.h"
#include "support/DatosCompletos.h"
#include "support/EngineTest.h"
#include "support/FinDeLinea.h"
#include "support/SqliteFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const runtime::HostProfile& perfil = runtime::HostProfile::native();
const std::string extension = perfil.batchExtension;

// A word of the batch line with a blank in it, as the host's shell must read it.
std::string palabra(const std::string& texto) {
    return perfil.shellQuoting == runtime::HostProfile::ShellQuoting::posixShell
               ? "'" + texto + "'"
               : "\"" + texto + "\"";
}

class Escritura : public EngineTest {
protected:
    void SetUp() override {
        useLocalDatabase("CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, ALTA DATE,"
                         " INGRESO DATETIME, CAMBIO TIMESTAMP, HORA TIME);"
                         "CREATE TABLE \"Mixed Tabla\" (X INTEGER, F DATE);"
                         "CREATE TABLE OTRA (Y TEXT);");
        std::filesystem::create_directory(m_dir / "out");
    }

    void escribir(const TDatosGeneracion& datos) { EscribirArchivos(m_consulta, datos); }

    database::Query m_consulta;
};

} // namespace

TEST_F(Escritura, DescribesTheTableAndWritesBothFiles) {
    escribir(datosCompletos(m_dir / "out"));
    EXPECT_EQ(m_consulta.sql(),
              (std::vector<std::string>{"SELECT *", "FROM EMPLEADOS", "WHERE 1=0"}));
    EXPECT_TRUE(m_consulta.isActive());
    EXPECT_EQ(readFile(m_dir / "out/EMPLEADOS.ctl"),
              conFinDeLinea("LOAD DATA\nINFILE \"/datos/emple.txt\"\nINTO TABLE EMPLEADOS APPEND\n"
                            "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
                            "        CODIGO,\n        NOMBRE,\n"
                            "        ALTA   DATE \"DD/MM/YYYY\",\n"
                            "        INGRESO   DATE \"DD/MM/YYYY\",\n"
                            "        CAMBIO   DATE \"DD/MM/YYYY\",\n"
                            "        HORA  )\n"));
    EXPECT_EQ(readFile(m_dir / ("out/EMPLEADOS" + extension)),
              lineaDeBatch("sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl "
                            "log=EMPLEADOS.log\n"));
}

TEST_F(Escritura, ANameNeedingQuotesStillDescribesThatTable) {
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "Mixed Tabla";
    datos.ArchivoControl = m_dir / "out/Mixed Tabla.ctl";
    escribir(datos);
    EXPECT_EQ(m_consulta.sql()[1], "FROM \"Mixed Tabla\"");
    const std::string control = readFile(m_dir / "out/Mixed Tabla.ctl");
    EXPECT_NE(control.find(conFinDeLinea("INTO TABLE \"Mixed Tabla\" APPEND\n")),
              std::string::npos);
    EXPECT_NE(control.find(conFinDeLinea("        X,\n        F   DATE \"DD/MM/YYYY\"  )\n")),
              std::string::npos);
}

TEST_F(Escritura, TheControlFileQuotesNamesOracleNeedsQuotedAndGivesLongTextItsLength) {
    createSqliteDatabase(localDatabase(),
                         "CREATE TABLE \"Pedidos Mixto\" (\"Fecha Entrega\" DATE, cliente TEXT,"
                         " position INTEGER, NOTAS VARCHAR(4000), CODIGO CHAR(255));");
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "Pedidos Mixto";
    datos.ArchivoControl = m_dir / "out/Pedidos Mixto.ctl";
    escribir(datos);
    EXPECT_EQ(readFile(m_dir / "out/Pedidos Mixto.ctl"),
              conFinDeLinea("LOAD DATA\nINFILE \"/datos/emple.txt\"\n"
                            "INTO TABLE \"Pedidos Mixto\" APPEND\n"
                            "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
                            "        \"Fecha Entrega\"   DATE \"DD/MM/YYYY\",\n"
                            "        cliente,\n"
                            "        \"POSITION\",\n"
                            "        NOTAS CHAR(4000),\n"
                            "        CODIGO  )\n"));
    // The batch file names the files as before.
    EXPECT_EQ(readFile(m_dir / ("out/Pedidos Mixto" + extension)),
              lineaDeBatch("sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=" +
                            palabra("Pedidos Mixto.ctl") + " log=" + palabra("Pedidos Mixto.log") +
                            "\n"));
}

TEST_F(Escritura, EachRunDescribesTheTableAsAnotherConnectionLeftIt) {
    const auto datos = datosCompletos(m_dir / "out");
    escribir(datos);
    createSqliteDatabase(localDatabase(), "ALTER TABLE EMPLEADOS ADD NOTAS VARCHAR(1000);");
    escribir(datos);
    const std::string control = readFile(m_dir / "out/EMPLEADOS.ctl");
    EXPECT_EQ(control.substr(control.find("HORA")),
              conFinDeLinea("HORA,\n        NOTAS CHAR(1000)  )\n"));

    createSqliteDatabase(localDatabase(), "DROP TABLE EMPLEADOS;");
    std::filesystem::remove_all(m_dir / "out");
    EXPECT_EQ(mensajeDe([&] { escribir(datos); }), "no such table: EMPLEADOS");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));
}

TEST_F(Escritura, FailuresEndTheRunBeforeAnythingIsWritten) {
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "NO_EXISTE";
    EXPECT_EQ(mensajeDe([&] { escribir(datos); }), "no such table: NO_EXISTE");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
    EXPECT_FALSE(m_consulta.isActive());

    datos = datosCompletos(m_dir / "out");
    datos.Alias = "DESCONOCIDO";
    EXPECT_EQ(mensajeDe([&] { escribir(datos); }), "Invalid alias name DESCONOCIDO");

    datos = datosCompletos(m_dir / "out");
    datos.Tabla = "../fuera";
    EXPECT_EQ(mensajeDe([&] { escribir(datos); }),
              "El nombre de la tabla ../fuera no sirve como nombre de archivo");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
}

TEST_F(Escritura, ValidationTouchesNeitherTheQueryNorTheDisk) {
    escribir(datosCompletos(m_dir / "out"));
    auto datos = datosCompletos(m_dir / "otro");
    datos.Password = "";
    EXPECT_EQ(mensajeDe([&] { escribir(datos); }), "Password no válido");
    EXPECT_TRUE(m_consulta.isActive());
    EXPECT_EQ(m_consulta.sql()[1], "FROM EMPLEADOS");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "otro"));
}

TEST_F(Escritura, ASecondRunReopensTheQueryAndOverwrites) {
    escribir(datosCompletos(m_dir / "out"));
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "OTRA";
    escribir(datos);
    EXPECT_EQ(m_consulta.sql()[1], "FROM OTRA");
    EXPECT_EQ(m_consulta.fieldCount(), 1);
    // The control path was chosen for EMPLEADOS; the batch follows the table selected now.
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("INTO TABLE OTRA APPEND"),
              std::string::npos);
    EXPECT_EQ(readFile(m_dir / ("out/OTRA" + extension)),
              lineaDeBatch("sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=OTRA.ctl "
                            "log=OTRA.log\n"));
}

TEST_F(Escritura, ABatchFailureKeepsTheControlFile) {
    auto datos = datosCompletos(m_dir / "out");
    datos.DirectorioBatch = m_dir / "no/existe";
    EXPECT_EQ(mensajeDe([&] { escribir(datos); }), "Invalid filename");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out/EMPLEADOS.ctl"));
    EXPECT_TRUE(m_consulta.isActive());
}

TEST_F(Escritura, AControlFileFailureWritesNoBatchFile) {
    auto datos = datosCompletos(m_dir / "out");
    datos.ArchivoControl = m_dir / "out"; // a directory
    EXPECT_EQ(mensajeDe([&] { escribir(datos); }), "File access denied");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
}

TEST_F(Escritura, AThousandColumnsAndNonAsciiNames) {
    std::string sql = "CREATE TABLE ANCHA (";
    for (int i = 0; i < 1000; ++i)
        sql += (i ? ", C" : "C") + std::to_string(i) + (i % 2 ? " DATE" : " TEXT");
    // The file holds its names in UTF-8; the program's strings are in the host's narrow encoding
    // (the ANSI code page on Windows), as its plain literals are compiled.
    createSqliteDatabase(localDatabase(), sql + u8"); CREATE TABLE \"AÑO\" (\"DÍA\" DATE);");
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "ANCHA";
    escribir(datos);
    const std::string control = readFile(m_dir / "out/EMPLEADOS.ctl");
    EXPECT_NE(control.find(conFinDeLinea("        C0,\n        C1   DATE \"DD/MM/YYYY\",\n")),
              std::string::npos);
    EXPECT_NE(control.find(conFinDeLinea("        C999   DATE \"DD/MM/YYYY\"  )\n")),
              std::string::npos);

    datos.Tabla = "AÑO";
    escribir(datos);
    EXPECT_EQ(m_consulta.sql()[1], "FROM \"AÑO\"");
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("        \"DÍA\"   DATE"),
              std::string::npos);
    EXPECT_TRUE(runtime::isRegularFile(m_dir / ("out/AÑO" + extension)));
}

TEST_F(Escritura, AValueTheControlFileCannotHoldIsRefusedBeforeAnything) {
    for (const auto& [plano, mascara] : {std::pair<std::string, std::string>{"/d/\"x\".txt", "DD"},
                                         {"/d/x.txt\nBADFILE \"/etc/x\"", "DD"},
                                         {"/d/x.txt", "DD\"MM"},
                                         {"/d/x.txt", "DD\r\nMM"}}) {
        auto datos = datosCompletos(m_dir / "nada");
        datos.ArchivoPlano = plano;
        datos.FormatoFecha = mascara;
        EXPECT_NE(mensajeDe([&] { escribir(datos); }).find("comillas dobles ni saltos de línea"),
                  std::string::npos)
            << plano << " " << mascara;
        EXPECT_FALSE(std::filesystem::exists(m_dir / "nada"));
        EXPECT_FALSE(m_consulta.isActive());
    }
}
