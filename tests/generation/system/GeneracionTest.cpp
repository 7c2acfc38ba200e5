#include "generation/Generacion.h"
#include "catalogue/DtLindqual.h"
#include "database/DatabaseError.h"
#include "database/Engine.h"
#include "runtime/IoError.h"
#include "support/DatosCompletos.h"
#include "support/Modal.h"
#include "support/SqliteFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using database::Engine;

namespace {

class Generacion : public ::testing::Test {
protected:
    void SetUp() override {
        DtmLindqual = &m_dtm;
        createSqliteDatabase(m_dir / "local.sqlite",
                             "CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, ALTA DATE,"
                             " INGRESO DATETIME, CAMBIO TIMESTAMP, HORA TIME);"
                             "CREATE TABLE \"Mixed Tabla\" (X INTEGER, F DATE);"
                             "CREATE TABLE OTRA (Y TEXT);");
        Engine::instance().shutdown();
        Engine::instance().setConfigPath(writeEngineConfig(
            m_dir.path(), "[ENGINE]\nLOCAL DATABASE = " + m_dir / "local.sqlite" + "\n"));
        std::filesystem::create_directory(m_dir / "out");
    }
    void TearDown() override {
        Engine::instance().shutdown();
        Engine::instance().setConfigPath(std::nullopt);
        DtmLindqual = nullptr;
    }

    // Runs the command, answering its success box; returns the box's title and text.
    std::pair<QString, QString> generar(const TDatosGeneracion& datos) {
        QString titulo;
        const QString texto = messageShownBy([&] { GenerarArchivos(datos); }, &titulo);
        return {titulo, texto};
    }

    TDtmLindqual m_dtm;
    TempDir m_dir;
};

} // namespace

TEST_F(Generacion, DescribesTheTableAndWritesBothFiles) {
    const auto datos = datosCompletos(m_dir / "out");
    const auto [titulo, texto] = generar(datos);
    EXPECT_EQ(titulo, "Lindqual");
    EXPECT_EQ(texto, "Archivos generados");
    EXPECT_EQ(m_dtm.Query1.sql(),
              (std::vector<std::string>{"SELECT *", "FROM EMPLEADOS", "WHERE 1=0"}));
    EXPECT_TRUE(m_dtm.Query1.isActive());
    EXPECT_EQ(readFile(m_dir / "out/EMPLEADOS.ctl"),
              "LOAD DATA\nINFILE \"/datos/emple.txt\"\nINTO TABLE EMPLEADOS APPEND\n"
              "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
              "        CODIGO,\n        NOMBRE,\n"
              "        ALTA   DATE \"DD/MM/YYYY\",\n"
              "        INGRESO   DATE \"DD/MM/YYYY\",\n"
              "        CAMBIO   DATE \"DD/MM/YYYY\",\n"
              "        HORA  )\n");
    EXPECT_EQ(
        readFile(m_dir / "out/EMPLEADOS.sh"),
        "sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl log=EMPLEADOS.log\n");
}

TEST_F(Generacion, ANameNeedingQuotesStillDescribesThatTable) {
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "Mixed Tabla";
    datos.ArchivoControl = m_dir / "out/Mixed Tabla.ctl";
    generar(datos);
    EXPECT_EQ(m_dtm.Query1.sql()[1], "FROM \"Mixed Tabla\"");
    const std::string control = readFile(m_dir / "out/Mixed Tabla.ctl");
    EXPECT_NE(control.find("INTO TABLE \"Mixed Tabla\" APPEND\n"), std::string::npos);
    EXPECT_NE(control.find("        X,\n        F   DATE \"DD/MM/YYYY\"  )\n"), std::string::npos);
}

TEST_F(Generacion, TheControlFileQuotesNamesOracleNeedsQuotedAndGivesLongTextItsLength) {
    createSqliteDatabase(m_dir / "local.sqlite",
                         "CREATE TABLE \"Pedidos Mixto\" (\"Fecha Entrega\" DATE, cliente TEXT,"
                         " position INTEGER, NOTAS VARCHAR(4000), CODIGO CHAR(255));");
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "Pedidos Mixto";
    datos.ArchivoControl = m_dir / "out/Pedidos Mixto.ctl";
    generar(datos);
    EXPECT_EQ(readFile(m_dir / "out/Pedidos Mixto.ctl"),
              "LOAD DATA\nINFILE \"/datos/emple.txt\"\nINTO TABLE \"Pedidos Mixto\" APPEND\n"
              "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
              "        \"Fecha Entrega\"   DATE \"DD/MM/YYYY\",\n"
              "        cliente,\n"
              "        \"POSITION\",\n"
              "        NOTAS CHAR(4000),\n"
              "        CODIGO  )\n");
    // The batch file names the files as before.
    EXPECT_EQ(readFile(m_dir / "out/Pedidos Mixto.sh"),
              "sqlldr errors=32000 userid=SCOTT/tiger@ORCL control='Pedidos Mixto.ctl'"
              " log='Pedidos Mixto.log'\n");
}

TEST_F(Generacion, EachRunDescribesTheTableAsAnotherConnectionLeftIt) {
    const auto datos = datosCompletos(m_dir / "out");
    generar(datos);
    createSqliteDatabase(m_dir / "local.sqlite", "ALTER TABLE EMPLEADOS ADD NOTAS VARCHAR(1000);");
    generar(datos);
    const std::string control = readFile(m_dir / "out/EMPLEADOS.ctl");
    EXPECT_EQ(control.substr(control.find("HORA")), "HORA,\n        NOTAS CHAR(1000)  )\n");

    createSqliteDatabase(m_dir / "local.sqlite", "DROP TABLE EMPLEADOS;");
    std::filesystem::remove_all(m_dir / "out");
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }), "no such table: EMPLEADOS");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out"));
}

TEST_F(Generacion, FailuresEndTheRunBeforeAnythingIsWritten) {
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "NO_EXISTE";
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }), "no such table: NO_EXISTE");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
    EXPECT_FALSE(m_dtm.Query1.isActive());

    datos = datosCompletos(m_dir / "out");
    datos.Alias = "DESCONOCIDO";
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }), "Invalid alias name DESCONOCIDO");

    datos = datosCompletos(m_dir / "out");
    datos.Tabla = "../fuera";
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }),
              "El nombre de la tabla ../fuera no sirve como nombre de archivo");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
}

TEST_F(Generacion, ValidationTouchesNeitherTheQueryNorTheDisk) {
    generar(datosCompletos(m_dir / "out"));
    auto datos = datosCompletos(m_dir / "otro");
    datos.Password = "";
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }), "Password no válido");
    EXPECT_TRUE(m_dtm.Query1.isActive());
    EXPECT_EQ(m_dtm.Query1.sql()[1], "FROM EMPLEADOS");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "otro"));
}

TEST_F(Generacion, ASecondRunReopensTheQueryAndOverwrites) {
    generar(datosCompletos(m_dir / "out"));
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "OTRA";
    generar(datos);
    EXPECT_EQ(m_dtm.Query1.sql()[1], "FROM OTRA");
    EXPECT_EQ(m_dtm.Query1.fieldCount(), 1);
    // The control path was chosen for EMPLEADOS; the batch follows the table selected now.
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("INTO TABLE OTRA APPEND"),
              std::string::npos);
    EXPECT_EQ(readFile(m_dir / "out/OTRA.sh"),
              "sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=OTRA.ctl log=OTRA.log\n");
}

TEST_F(Generacion, ABatchFailureKeepsTheControlFile) {
    auto datos = datosCompletos(m_dir / "out");
    datos.DirectorioBatch = m_dir / "no/existe";
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }), "Invalid filename");
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out/EMPLEADOS.ctl"));
    EXPECT_TRUE(m_dtm.Query1.isActive());
}

TEST_F(Generacion, AControlFileFailureWritesNoBatchFile) {
    auto datos = datosCompletos(m_dir / "out");
    datos.ArchivoControl = m_dir / "out"; // a directory
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }), "File access denied");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
}

TEST_F(Generacion, AThousandColumnsAndNonAsciiNames) {
    std::string sql = "CREATE TABLE ANCHA (";
    for (int i = 0; i < 1000; ++i)
        sql += (i ? ", C" : "C") + std::to_string(i) + (i % 2 ? " DATE" : " TEXT");
    createSqliteDatabase(m_dir / "local.sqlite", sql + "); CREATE TABLE \"AÑO\" (\"DÍA\" DATE);");
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "ANCHA";
    generar(datos);
    const std::string control = readFile(m_dir / "out/EMPLEADOS.ctl");
    EXPECT_NE(control.find("        C0,\n        C1   DATE \"DD/MM/YYYY\",\n"), std::string::npos);
    EXPECT_NE(control.find("        C999   DATE \"DD/MM/YYYY\"  )\n"), std::string::npos);

    datos.Tabla = "AÑO";
    generar(datos);
    EXPECT_EQ(m_dtm.Query1.sql()[1], "FROM \"AÑO\"");
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("        \"DÍA\"   DATE"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out/AÑO.sh"));
}
