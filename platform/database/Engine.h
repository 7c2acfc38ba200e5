#pragma once

#include "database/Config.h"
#include "database/Driver.h"
#include "database/LoginPrompt.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace database {

// The database engine: aliases from its configuration, one connection per alias name kept until
// the engine shuts down, and a login prompt for drivers that need one. Started by its first use.
class Engine {
public:
    static constexpr const char* standardDriver = "STANDARD";
    static constexpr const char* oracleDriver = "ORACLE";

    static Engine& instance();

    // Seam for tests and tools: the configuration file to read instead of the located one.
    // Takes effect at the next start; shutdown() first when the engine already runs.
    void setConfigPath(std::optional<std::string> path);
    void setLoginPrompt(LoginPrompt* prompt) { m_prompt = prompt; }

    // Every connection is closed and the configuration forgotten; the next use starts again.
    void shutdown();

    void aliasNames(std::vector<std::string>& names);
    std::string aliasDriverName(const std::string& alias);

    // `names` is emptied first, then receives the tables of the alias's database, connecting
    // when no connection is held for the alias yet.
    void tableNames(const std::string& alias, bool systemTables, std::vector<std::string>& names);

    Connection& connection(const std::string& alias);

    // The driver the alias's TYPE names, for a caller that writes many names of one alias.
    Driver& driverFor(const std::string& alias);

    // The configuration, read at the engine's start.
    const Config& config();

private:
    Engine() = default;
    ~Engine();

    const ConfigSection& section(const std::string& alias);

    std::optional<std::string> m_configPath;
    std::optional<Config> m_config;
    std::map<std::string, std::unique_ptr<Driver>> m_drivers;
    std::map<std::string, std::unique_ptr<Connection>>
        m_connections; // after the drivers: goes first
    LoginPrompt* m_prompt = nullptr;
};

} // namespace database
