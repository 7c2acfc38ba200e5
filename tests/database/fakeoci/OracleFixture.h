#pragma once

#include "database/Field.h"
#include "database/LoginPrompt.h"
#include "fakeoci/FakeClient.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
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

// The engine over a temporary configuration with Oracle aliases on the fake client, whose
// catalogue holds SCOTT's, HR's and SYS's tables, and a local SQLite database. Every test ends
// with the engine shut down and checks that no session or client handle is left.
class OracleFixture : public ::testing::Test {
protected:
    static const FakeClient& fake();

    void SetUp() override;
    void TearDown() override;

    // Replaces the [ENGINE] section's ORACLE CLIENT line (none when empty).
    void useClient(const std::string& clientPath);
    std::vector<std::string> tables(const std::string& alias, bool systemTables = true);
    std::vector<database::Field> describe(const std::string& alias, const std::string& from);
    static std::string errorOf(const std::function<void()>& action);

    TempDir m_dir;
    ScriptedLogin m_login;
};
