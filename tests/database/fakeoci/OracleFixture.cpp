#include "fakeoci/OracleFixture.h"

#include "database/DatabaseError.h"
#include "database/Engine.h"
#include "database/Query.h"
#include "support/SqliteFile.h"

using database::Engine;

bool ScriptedLogin::prompt(const std::string& alias, database::Credentials& credentials) {
    asked.push_back({alias, credentials.user});
    if (!answer)
        return false;
    credentials = *answer;
    return true;
}

const FakeClient& OracleFixture::fake() {
    static const FakeClient client;
    return client;
}

void OracleFixture::SetUp() {
    const FakeClient& client = fake();
    client.reset();
    client.addService("fakehost/ORCL");
    client.addUser("SCOTT", "tiger");
    client.addUser("HR", "hr");
    client.addUser("SYS", "manager", true);
    client.addColumn("SCOTT", "EMP", "EMPNO", "NUMBER(4)");
    client.addColumn("SCOTT", "EMP", "ENAME", "VARCHAR2(10)");
    client.addColumn("SCOTT", "EMP", "HIREDATE", "DATE");
    client.addColumn("SCOTT", "Mixed Case", "ID", "NUMBER(9)");
    client.addColumn("SCOTT", "VIEJA", "ID", "NUMBER(9)");
    client.dropTable("SCOTT", "VIEJA");
    client.addColumn("HR", "DEPARTMENTS", "DEPARTMENT_ID", "NUMBER(4)");
    client.addColumn("HR", "Centros de Coste", "CODIGO", "VARCHAR2(8)");
    client.addColumn("SYS", "OBJ$", "OBJ#", "NUMBER");
    createSqliteDatabase(m_dir / "local.sqlite", "CREATE TABLE CLIENTES (ID INTEGER);");
    useClient(FakeClient::path());
    Engine::instance().setLoginPrompt(&m_login);
}

void OracleFixture::TearDown() {
    Engine::instance().shutdown();
    Engine::instance().setLoginPrompt(nullptr);
    Engine::instance().setConfigPath(std::nullopt);
    EXPECT_EQ(fake().openSessions(), 0) << "a session was not logged off";
    EXPECT_EQ(fake().liveHandles(), 0) << "a client handle was not freed";
}

void OracleFixture::useClient(const std::string& clientPath) {
    Engine::instance().shutdown();
    const std::string client = clientPath.empty() ? "" : "ORACLE CLIENT = " + clientPath + "\n";
    Engine::instance().setConfigPath(writeEngineConfig(
        m_dir.path(), "[ENGINE]\nLOCAL DATABASE = " + m_dir / "local.sqlite" + "\n" + client +
                          "[PRODUCCION]\nTYPE = ORACLE\nSERVER NAME = fakehost/ORCL\n"
                          "USER NAME = SCOTT\n"
                          "[SINUSUARIO]\nTYPE = ORACLE\nSERVER NAME = fakehost/ORCL\n"
                          "[LEJANA]\nTYPE = ORACLE\nSERVER NAME = otherhost/NOPE\n"
                          "USER NAME = SCOTT\n"));
}

std::vector<std::string> OracleFixture::tables(const std::string& alias, bool systemTables) {
    std::vector<std::string> names{"stale entry"};
    Engine::instance().tableNames(alias, systemTables, names);
    return names;
}

std::vector<database::Field> OracleFixture::describe(const std::string& alias,
                                                     const std::string& from) {
    database::Query query;
    query.setDatabaseName(alias);
    query.addSql("SELECT *");
    query.addSql("FROM " + from);
    query.addSql("WHERE 1=0");
    query.open();
    std::vector<database::Field> fields;
    for (int i = 0; i < query.fieldCount(); ++i)
        fields.push_back(query.field(i));
    return fields;
}

std::string OracleFixture::errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const database::DatabaseError& e) {
        return e.what();
    }
    return "no error";
}
