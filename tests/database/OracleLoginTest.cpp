#include "database/Engine.h"
#include "fakeoci/OracleFixture.h"

using database::Credentials;
using database::Engine;

namespace {

using OracleLogin = OracleFixture;
using Request = ScriptedLogin::Request;

TEST_F(OracleLogin, IsAskedAtTheFirstListingOnlyWithTheConfiguredUser) {
    EXPECT_FALSE(tables("PRODUCCION").empty());
    EXPECT_FALSE(tables("PRODUCCION").empty());
    EXPECT_FALSE(describe("PRODUCCION", "EMP").empty());
    EXPECT_EQ(m_login.asked, (std::vector<Request>{{"PRODUCCION", "SCOTT"}}));
    EXPECT_EQ(fake().logons(), 1);

    EXPECT_FALSE(tables("SINUSUARIO").empty());
    EXPECT_EQ(m_login.asked.back(), (Request{"SINUSUARIO", ""}));
    EXPECT_EQ(fake().openSessions(), 2);
}

TEST_F(OracleLogin, ADescribeWithoutListingConnectsOnceToo) {
    EXPECT_FALSE(describe("PRODUCCION", "EMP").empty());
    EXPECT_FALSE(tables("PRODUCCION").empty());
    EXPECT_EQ(m_login.asked.size(), 1u);
    EXPECT_EQ(fake().logons(), 1);
}

TEST_F(OracleLogin, CancelLeavesNoConnectionAndTheNextUseAsksAgain) {
    m_login.answer.reset();
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(errorOf([&] { Engine::instance().tableNames("PRODUCCION", true, names); }),
              "Cannot connect to database 'PRODUCCION'");
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(errorOf([&] { describe("PRODUCCION", "EMP"); }),
              "Cannot connect to database 'PRODUCCION'");
    EXPECT_EQ(fake().logons(), 0);

    m_login.answer = Credentials{"SCOTT", "tiger"};
    EXPECT_FALSE(tables("PRODUCCION").empty());
    EXPECT_EQ(m_login.asked.size(), 3u);
}

TEST_F(OracleLogin, TheServersRefusalIsTheMessageAndTheNextUseAsksAgain) {
    struct Case {
        std::string alias;
        Credentials credentials;
        std::string message;
    };
    for (const Case& c : {
             Case{"PRODUCCION",
                  {"SCOTT", "TIGER"},
                  "ORA-01017: invalid username/password; logon denied"},
             Case{"PRODUCCION",
                  {"NADIE", "tiger"},
                  "ORA-01017: invalid username/password; logon denied"},
             Case{"PRODUCCION", {"SCOTT", ""}, "ORA-01005: null password given; logon denied"},
             Case{"LEJANA",
                  {"SCOTT", "tiger"},
                  "ORA-12154: TNS:could not resolve the connect identifier specified"},
         }) {
        m_login.answer = c.credentials;
        EXPECT_EQ(errorOf([&] { tables(c.alias); }), c.message) << c.alias;
    }
    EXPECT_EQ(fake().openSessions(), 0);

    m_login.answer = Credentials{"scott", "tiger"};
    EXPECT_FALSE(tables("PRODUCCION").empty());
    EXPECT_EQ(m_login.asked.size(), 5u);
}

TEST_F(OracleLogin, ALostConnectionGivesTheServersMessages) {
    EXPECT_FALSE(tables("PRODUCCION").empty());
    fake().dropConnections();
    EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
              "ORA-03113: end-of-file on communication channel");
    EXPECT_EQ(errorOf([&] { describe("PRODUCCION", "EMP"); }),
              "ORA-03114: not connected to ORACLE");
    EXPECT_EQ(m_login.asked.size(), 1u);
}

TEST_F(OracleLogin, ShutdownLogsOffEverySession) {
    tables("PRODUCCION");
    tables("SINUSUARIO");
    EXPECT_EQ(fake().openSessions(), 2);
    Engine::instance().shutdown();
    EXPECT_EQ(fake().openSessions(), 0);
    EXPECT_EQ(fake().liveHandles(), 0);
}

} // namespace
