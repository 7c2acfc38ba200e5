#include "Entorno.h"
#include "LineaOrdenesFixture.h"
#include "fakeoci/FakeClient.h"

namespace {

// Oracle aliases on the fake client; the engine's login comes from the command line and the
// environment instead of the dialog.
class GenerarOracle : public LineaOrdenes {
protected:
    static const FakeClient& fake() {
        static const FakeClient client;
        return client;
    }
    void SetUp() override {
        fake().reset();
        fake().addService("fakehost/ORCL");
        fake().addUser("SCOTT", "tiger");
        fake().addUser("HR", "hr");
        fake().addColumn("SCOTT", "EMP", "EMPNO", "NUMBER(4)");
        fake().addColumn("SCOTT", "EMP", "HIREDATE", "DATE");
        fake().addColumn("HR", "DEPARTMENTS", "DEPARTMENT_ID", "NUMBER(4)");
        createSqliteDatabase(m_dir / "local.sqlite", "CREATE TABLE L (X INTEGER);");
        database::Engine::instance().shutdown();
        database::Engine::instance().setConfigPath(writeEngineConfig(
            m_dir.path(), "[ENGINE]\nLOCAL DATABASE = " + m_dir / "local.sqlite" +
                              "\nORACLE CLIENT = " + FakeClient::path() +
                              "\n[PRODUCCION]\nTYPE = ORACLE\nSERVER NAME = fakehost/ORCL\n"
                              "USER NAME = SCOTT\n"));
    }
    void TearDown() override {
        LineaOrdenes::TearDown();
        EXPECT_EQ(fake().openSessions(), 0);
    }

    TResultado generar(const std::vector<std::string>& extra) {
        std::vector<std::string> argumentos = {"generar",         "--alias",      "PRODUCCION",
                                               "--archivo-plano", "/d/x.txt",     "--usuario",
                                               "CARGA",           "--directorio", m_dir / "out"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return ejecutar(argumentos);
    }

    VariableDeEntorno m_password{"LINDQUAL_PASSWORD", "carga"};
};

} // namespace

TEST_F(GenerarOracle, TheAliasUserAndThePasswordFromTheEnvironmentLogIn) {
    VariableDeEntorno passwordBd("LINDQUAL_PASSWORD_BD", "tiger");
    const TResultado r = generar({"--todas"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(fake().logons(), 1);
    EXPECT_NE(readFile(m_dir / "out/EMP.ctl").find("        HIREDATE   DATE \"DD MM YYYY\"  )"),
              std::string::npos);
    EXPECT_NE(readFile(m_dir / ("out/EMP" + runtime::HostProfile::native().batchExtension))
                  .find("userid=CARGA/carga@ORCL "),
              std::string::npos);
}

TEST_F(GenerarOracle, TheUserOfTheCommandLineTakesTheAliasUsersPlace) {
    VariableDeEntorno passwordBd("LINDQUAL_PASSWORD_BD", "hr");
    const TResultado r = generar({"--usuario-bd", "HR", "--tabla", "DEPARTMENTS"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_NE(readFile(m_dir / "out/DEPARTMENTS.ctl").find("        DEPARTMENT_ID  )"),
              std::string::npos);
}

TEST_F(GenerarOracle, ARefusedLoginFailsEachTableWithoutShowingThePassword) {
    VariableDeEntorno passwordBd("LINDQUAL_PASSWORD_BD", "equivocada");
    const TResultado r = generar({"--tabla", "EMP", "--tabla", "DEPT"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "Tabla EMP: ORA-01017: invalid username/password; logon denied.\n"
                         "Tabla DEPT: ORA-01017: invalid username/password; logon denied.\n");
    EXPECT_EQ(r.Errores.find("equivocada"), std::string::npos);
}
