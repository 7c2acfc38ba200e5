#pragma once

#include "support/EngineTest.h"
#include "support/FakeClient.h"

#include <string>

// The fake Oracle client, loaded once by the test program.
const FakeClient& fakeOracle();

// Resets the fake client to the one catalogue that every suite's Oracle tests read:
//   the service fakehost/ORCL; the users SCOTT/tiger, HR/hr and SYS/manager, Oracle's own;
//   SCOTT.EMP (EMPNO NUMBER(4), ENAME VARCHAR2(10), HIREDATE DATE), SCOTT."Mixed Case" (ID),
//   SCOTT.VIEJA in the recycle bin, HR.DEPARTMENTS (DEPARTMENT_ID NUMBER(4)),
//   HR."Centros de Coste" (CODIGO VARCHAR2(8)) and SYS.OBJ$ (OBJ# NUMBER).
const FakeClient& seedFakeOracle();

// The configuration's aliases on that catalogue: PRODUCCION (user SCOTT), SINUSUARIO (no user)
// and LEJANA (user SCOTT on a service that does not answer).
std::string fakeOracleAliases();

// The engine on the seeded fake client with the aliases above, the local database holding
// CLIENTES (ID). Every test ends with nothing of the client left open.
class OracleEngineTest : public EngineTest {
protected:
    static const FakeClient& fake() { return fakeOracle(); }

    void SetUp() override;
    void TearDown() override;

    // The configuration again, with `clientPath` as ORACLE CLIENT (none when empty) and
    // `moreAliases` after the shared ones.
    void useClient(const std::string& clientPath, const std::string& moreAliases = "");
};
