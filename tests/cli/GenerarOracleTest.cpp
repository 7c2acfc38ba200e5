#include "LineaOrdenesFixture.h"
#include "support/Environment.h"
#include "support/FakeOracle.h"

#include <filesystem>
#include <set>

namespace {

// The Oracle aliases on the fake client; the engine's login comes from the command line and the
// environment instead of the dialog. Standard input is never a terminal under the tests.
class GenerarOracle : public OracleEngineTest {
protected:
    void SetUp() override {
        OracleEngineTest::SetUp();
        std::filesystem::create_directory(m_dir / "out");
        writeFile(m_plano, "");
    }

    TResultado generar(const std::vector<std::string>& extra) {
        std::vector<std::string> argumentos = {
            "generar",   "--alias", "PRODUCCION",   "--archivo-plano", m_plano,
            "--usuario", "CARGA",   "--directorio", m_dir / "out",     "--silencio"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(fake().openSessions(), 0) << "the engine is shut down before the return";
        return r;
    }

    const std::string m_plano = m_dir / "x.txt";

    std::set<std::string> escritos() const {
        std::set<std::string> nombres;
        for (const auto& entrada : std::filesystem::directory_iterator(m_dir / "out"))
            nombres.insert(entrada.path().filename().string());
        return nombres;
    }

    Environment m_password{"LINDQUAL_PASSWORD", "carga"};
};

const std::string extension = runtime::HostProfile::native().batchExtension;

} // namespace

TEST_F(GenerarOracle, AllTablesAreTheConnectedUsersOwn) {
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "tiger");
    const TResultado r = generar({"--todas"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(fake().logons(), 1);
    EXPECT_EQ(escritos(), (std::set<std::string>{"EMP.ctl", "EMP" + extension, "Mixed Case.ctl",
                                                 "Mixed Case" + extension}));
    EXPECT_NE(readFile(m_dir / "out/EMP.ctl").find("        HIREDATE   DATE \"DD MM YYYY\"  )"),
              std::string::npos);
    EXPECT_NE(readFile(m_dir / ("out/EMP" + extension)).find("userid=CARGA/carga@ORCL "),
              std::string::npos);
}

TEST_F(GenerarOracle, AnotherSchemaIsListedAsOwnerDotTable) {
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "tiger");
    const TResultado r = generar({"--todas", "--esquema", "HR"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(escritos(), (std::set<std::string>{"HR.DEPARTMENTS.ctl", "HR.DEPARTMENTS" + extension,
                                                 "HR.Centros de Coste.ctl",
                                                 "HR.Centros de Coste" + extension}));
    EXPECT_NE(readFile(m_dir / "out/HR.Centros de Coste.ctl")
                  .find("INTO TABLE HR.\"Centros de Coste\" APPEND"),
              std::string::npos);

    // The owner's own schema by name is its tables by bare name, as the window lists them.
    EXPECT_EQ(generar({"--todas", "--esquema", "SCOTT"}).Estado, 0);
    EXPECT_TRUE(escritos().count("EMP.ctl"));

    const TResultado nadie = generar({"--todas", "--esquema", "hr"});
    EXPECT_EQ(nadie.Estado, 1);
    EXPECT_EQ(nadie.Errores, "lindqual-cli: el esquema hr no tiene tablas que el usuario vea en el "
                             "alias PRODUCCION\n");
}

TEST_F(GenerarOracle, TheUserOfTheCommandLineTakesTheAliasUsersPlace) {
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "hr");
    const TResultado r = generar({"--usuario-bd", "HR", "--tabla", "DEPARTMENTS"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_NE(readFile(m_dir / "out/DEPARTMENTS.ctl").find("        DEPARTMENT_ID  )"),
              std::string::npos);
}

TEST_F(GenerarOracle, AFailedLogonFailsEveryTableOfTheAliasWithoutLoggingOnAgain) {
    struct Caso {
        const char* passwordBd; // null: not set
        int rechazo;            // the fake's refusal of SCOTT's logon, 0 for none
        std::string alias;
        int intentos;
        std::string motivo;
    };
    const std::vector<Caso> casos = {
        {"equivocada", 0, "PRODUCCION", 1, "ORA-01017: invalid username/password; logon denied"},
        {"tiger", 28000, "PRODUCCION", 1, "ORA-28000: The account is locked."},
        {"tiger", 28001, "PRODUCCION", 1, "ORA-28001: the password has expired"},
        {nullptr, 0, "PRODUCCION", 0,
         "falta la password: LINDQUAL_PASSWORD_BD no está definida y no hay terminal donde "
         "preguntar"},
        {"tiger", 0, "SINUSUARIO", 0,
         "falta el usuario: no se dio --usuario-bd ni el alias tiene USER NAME y no hay "
         "terminal donde preguntar"},
    };
    const std::vector<std::string> tablas = {"EMP", "DEPT", "Mixed Case", "BONUS"};
    for (const Caso& c : casos) {
        seedFakeOracle();
        if (c.rechazo)
            fake().refuseUser("SCOTT", c.rechazo);
        Environment passwordBd("LINDQUAL_PASSWORD_BD", c.passwordBd);
        std::string esperado;
        for (const std::string& tabla : tablas)
            esperado +=
                tabla + ": no se pudo conectar al alias " + c.alias + ": " + c.motivo + "\n";

        for (const std::vector<std::string>& orden :
             {std::vector<std::string>{"generar", "--archivo-plano", m_plano, "--usuario",
                                       "CARGA", "--directorio", m_dir / "out"},
              std::vector<std::string>{"comprobar", "--archivo-plano", m_dir / "x.txt"}}) {
            const int antes = fake().logonAttempts();
            std::vector<std::string> argumentos = orden;
            argumentos.insert(argumentos.end(), {"--alias", c.alias});
            for (const std::string& tabla : tablas)
                argumentos.insert(argumentos.end(), {"--tabla", tabla});
            const TResultado r = ejecutar(argumentos);
            EXPECT_EQ(r.Estado, 1) << c.motivo;
            EXPECT_EQ(r.Errores, esperado);
            EXPECT_EQ(fake().logonAttempts() - antes, c.intentos) << orden[0] << ": " << c.motivo;
            EXPECT_EQ(r.Errores.find("equivocada"), std::string::npos);
        }
        EXPECT_TRUE(escritos().empty());
    }
}

// The describe leaves out what the engine cannot represent (objects, REF, collections): the
// command line names those columns, and a table of nothing else is not written.
TEST_F(GenerarOracle, ObjectColumnsAreNamedAndATableOfNothingElseIsRefused) {
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "tiger");
    fake().addColumn("SCOTT", "SITIOS", "ID", "NUMBER(9)");
    fake().addColumn("SCOTT", "SITIOS", "FORMA", "MDSYS.SDO_GEOMETRY");
    fake().addColumn("SCOTT", "FORMAS", "FORMA", "MDSYS.SDO_GEOMETRY");
    fake().addColumn("SCOTT", "FORMAS", "DUENO", "REF PERSONA_T");
    const TResultado r = generar({"--tabla", "SITIOS", "--tabla", "FORMAS"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores,
              "SITIOS: aviso: el archivo de control deja fuera la columna FORMA, de tipos que el "
              "cargador no lee de un campo de texto (objetos, REF, colecciones)\n"
              "FORMAS: no se puede generar: La tabla no tiene columnas que el cargador pueda "
              "cargar de un archivo plano: FORMA, DUENO son de tipos de objeto, REF o "
              "colecciones\n");
    EXPECT_EQ(escritos(), (std::set<std::string>{"SITIOS.ctl", "SITIOS" + extension}));
    EXPECT_NE(readFile(m_dir / "out/SITIOS.ctl").find(conFinDeLinea("(\n        ID  )\n")),
              std::string::npos);
}

// An own table literally named X.Y is listed with its owner, so that it is loaded whole: the
// control file quotes the part after the owner (Utilities, "Specifying Table Names").
TEST_F(GenerarOracle, AnOwnTableNamedWithADotIsWrittenWhole) {
    Environment passwordBd("LINDQUAL_PASSWORD_BD", "tiger");
    fake().addColumn("SCOTT", "X.Y", "ID", "NUMBER(9)");
    const TResultado r = generar({"--todas"});
    EXPECT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_TRUE(escritos().count("SCOTT.X.Y.ctl"));
    EXPECT_NE(readFile(m_dir / "out/SCOTT.X.Y.ctl").find("INTO TABLE SCOTT.\"X.Y\" APPEND"),
              std::string::npos);
}
