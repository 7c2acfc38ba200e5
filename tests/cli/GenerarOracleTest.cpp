#include "LineaOrdenesFixture.h"
#include "support/Environment.h"
#include "support/FakeOracle.h"

namespace {

// The Oracle aliases on the fake client; the engine's login comes from the command line and the
// environment instead of the dialog.
class GenerarOracle : public OracleEngineTest {
protected:
    TResultado generar(const std::vector<std::string>& extra) {
        std::vector<std::string> argumentos = {"generar",         "--alias",      "PRODUCCION",
                                               "--archivo-plano", "/d/x.txt",     "--usuario",
                                               "CARGA",           "--directorio", m_dir / "out"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return ejecutar(argumentos);
    }

    Environment m_password{"LINDQUAL_PASSWORD", "carga"};
};

} // namespace

TEST_F(GenerarOracle, TheAliasUserAndThePasswordFromTheEnvironmentLogIn) {
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "tiger");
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
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "hr");
    const TResultado r = generar({"--usuario-bd", "HR", "--tabla", "DEPARTMENTS"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_NE(readFile(m_dir / "out/DEPARTMENTS.ctl").find("        DEPARTMENT_ID  )"),
              std::string::npos);
}

TEST_F(GenerarOracle, ARefusedLoginFailsEachTableWithoutShowingThePassword) {
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "equivocada");
    const TResultado r = generar({"--tabla", "EMP", "--tabla", "DEPT"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "Tabla EMP: ORA-01017: invalid username/password; logon denied.\n"
                         "Tabla DEPT: ORA-01017: invalid username/password; logon denied.\n");
    EXPECT_EQ(r.Errores.find("equivocada"), std::string::npos);
}
