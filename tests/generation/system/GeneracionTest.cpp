#include "generation/Generacion.h"
#include "catalogue/DtLindqual.h"
#include "runtime/HostProfile.h"
#include "support/DatosCompletos.h"
#include "support/EngineTest.h"
#include "support/Modal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// What the command adds to the files' writing, which the Qt-free suite tests: the data module's
// query and the box.
class Generacion : public EngineTest {
protected:
    void SetUp() override {
        DtmLindqual = &m_dtm;
        useLocalDatabase("CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE TEXT, ALTA DATE);");
        std::filesystem::create_directory(m_dir / "out");
    }
    void TearDown() override {
        EngineTest::TearDown();
        DtmLindqual = nullptr;
    }

    TDtmLindqual m_dtm;
};

} // namespace

TEST_F(Generacion, DescribesThroughTheDataModulesQueryAndConfirmsWithTheBox) {
    QString titulo;
    const QString texto =
        messageShownBy([&] { GenerarArchivos(datosCompletos(m_dir / "out")); }, &titulo);
    EXPECT_EQ(titulo, "Lindqual");
    EXPECT_EQ(texto, "Archivos generados");
    EXPECT_EQ(m_dtm.Query1.sql(),
              (std::vector<std::string>{"SELECT *", "FROM EMPLEADOS", "WHERE 1=0"}));
    EXPECT_TRUE(m_dtm.Query1.isActive());
    EXPECT_TRUE(std::filesystem::exists(m_dir / "out/EMPLEADOS.ctl"));
    EXPECT_TRUE(std::filesystem::exists(
        m_dir / (std::string("out/EMPLEADOS") + runtime::HostProfile::native().batchExtension)));
}

TEST_F(Generacion, AFailureLeavesTheCommandBeforeTheBox) {
    auto datos = datosCompletos(m_dir / "out");
    datos.Tabla = "NO_EXISTE";
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }), "no such table: NO_EXISTE");
    EXPECT_FALSE(m_dtm.Query1.isActive());
}

TEST_F(Generacion, AQuoteInTheFlatFilesPathLeavesTheCommandBeforeTheDisk) {
    auto datos = datosCompletos(m_dir / "nada");
    datos.ArchivoPlano = "C:\\DATOS\\\"EMPLE\".TXT";
    EXPECT_EQ(mensajeDe([&] { GenerarArchivos(datos); }),
              "Archivo Plano Inválido: su ruta no puede llevar comillas dobles ni saltos de línea");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "nada"));
    EXPECT_FALSE(m_dtm.Query1.isActive());
}
