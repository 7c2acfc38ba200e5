#pragma once

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The engine over a configuration in a temporary directory, usually naming a local SQLite
// database there. Every test ends with the engine shut down, no login prompt and the
// configuration located again, so that no test meets another's engine.
class EngineTest : public ::testing::Test {
protected:
    void TearDown() override;

    // The engine restarted on a configuration file of `text`.
    void useConfig(const std::string& text);
    // The local database made (or extended) by `schema` and a configuration naming only it.
    void useLocalDatabase(const std::string& schema);

    std::string localDatabase() const { return m_dir / "local.sqlite"; }
    // The [ENGINE] section naming the local database, for a configuration to go on from.
    std::string engineSection() const;

    // The alias's tables, into a list that held something before.
    std::vector<std::string> tables(const std::string& alias, bool systemTables = true);
    // The message of the database error that `action` raises, or "no error".
    static std::string errorOf(const std::function<void()>& action);

    TempDir m_dir;
};
