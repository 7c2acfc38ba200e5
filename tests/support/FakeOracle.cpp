#include "support/FakeOracle.h"

#include "support/SqliteFile.h"

const FakeClient& fakeOracle() {
    static const FakeClient client;
    return client;
}

const FakeClient& seedFakeOracle() {
    const FakeClient& client = fakeOracle();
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
    return client;
}

std::string fakeOracleAliases() {
    return "[PRODUCCION]\nTYPE = ORACLE\nSERVER NAME = fakehost/ORCL\nUSER NAME = SCOTT\n"
           "[SINUSUARIO]\nTYPE = ORACLE\nSERVER NAME = fakehost/ORCL\n"
           "[LEJANA]\nTYPE = ORACLE\nSERVER NAME = otherhost/NOPE\nUSER NAME = SCOTT\n";
}

void OracleEngineTest::SetUp() {
    seedFakeOracle();
    createSqliteDatabase(localDatabase(), "CREATE TABLE CLIENTES (ID INTEGER);");
    useClient(FakeClient::path());
}

void OracleEngineTest::TearDown() {
    EngineTest::TearDown();
    EXPECT_EQ(fake().openSessions(), 0) << "a session was not logged off";
    EXPECT_EQ(fake().liveHandles(), 0) << "a client handle was not freed";
}

void OracleEngineTest::useClient(const std::string& clientPath, const std::string& moreAliases) {
    const std::string client = clientPath.empty() ? "" : "ORACLE CLIENT = " + clientPath + "\n";
    useConfig(engineSection() + client + fakeOracleAliases() + moreAliases);
}
