#include "fakeoci/OracleFixture.h"

#include "database/Engine.h"
#include "database/Query.h"

using database::Engine;

bool ScriptedLogin::prompt(const std::string& alias, database::Credentials& credentials) {
    asked.push_back({alias, credentials.user});
    if (!answer)
        return false;
    credentials = *answer;
    return true;
}

void OracleFixture::SetUp() {
    OracleEngineTest::SetUp();
    Engine::instance().setLoginPrompt(&m_login);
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
