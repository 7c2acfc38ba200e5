#pragma once

#include "database/Field.h"
#include "database/LoginPrompt.h"
#include "support/FakeOracle.h"

#include <optional>
#include <string>
#include <vector>

// A login prompt that answers from the test and remembers what it was asked.
class ScriptedLogin : public database::LoginPrompt {
public:
    struct Request {
        std::string alias;
        std::string user;
        bool operator==(const Request& other) const {
            return alias == other.alias && user == other.user;
        }
    };

    bool prompt(const std::string& alias, database::Credentials& credentials) override;

    std::vector<Request> asked;
    std::optional<database::Credentials> answer = database::Credentials{"scott", "tiger"};
};

// The driver's tests on the seeded fake client, logging in through a scripted prompt.
class OracleFixture : public OracleEngineTest {
protected:
    void SetUp() override;

    std::vector<database::Field> describe(const std::string& alias, const std::string& from);

    ScriptedLogin m_login;
};
