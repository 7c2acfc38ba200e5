#include "database/Engine.h"

#include "database/DatabaseError.h"
#include "database/oracle/OracleDriver.h"
#include "database/sqlite/SqliteDriver.h"

namespace database {

namespace {

using DriverFactory = std::unique_ptr<Driver> (*)(const Config&);

// The drivers the engine knows, by the name an alias's TYPE gives them.
const std::pair<const char*, DriverFactory> driverFactories[] = {
    {Engine::standardDriver, &makeSqliteDriver},
    {Engine::oracleDriver, &makeOracleDriver},
};

} // namespace

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

Engine::~Engine() {
    shutdown();
}

void Engine::setConfigPath(std::optional<std::string> path) {
    m_configPath = std::move(path);
}

void Engine::shutdown() {
    m_connections.clear();
    m_drivers.clear();
    m_config.reset();
}

const Config& Engine::config() {
    if (!m_config) {
        Config loaded = Config::load(m_configPath ? *m_configPath : Config::locate());
        for (const auto& [name, make] : driverFactories)
            m_drivers[name] = make(loaded);
        m_config = std::move(loaded);
    }
    return *m_config;
}

void Engine::aliasNames(std::vector<std::string>& names) {
    names.clear();
    for (const auto& alias : config().aliases())
        names.push_back(alias.name);
}

const ConfigSection& Engine::section(const std::string& alias) {
    static const ConfigSection local;
    if (alias.empty())
        return local;
    const ConfigSection* found = config().alias(alias);
    if (!found)
        throw DatabaseError("Invalid alias name " + alias);
    return *found;
}

std::string Engine::aliasDriverName(const std::string& alias) {
    return alias.empty() ? standardDriver : section(alias).value("TYPE");
}

Driver& Engine::driverFor(const std::string& alias) {
    config(); // the drivers come with the engine's start
    const std::string type = aliasDriverName(alias);
    const auto it = m_drivers.find(type);
    if (it == m_drivers.end())
        throw DatabaseError("Alias " + alias + " has the driver type '" + type +
                            "', which the database engine does not know");
    return *it->second;
}

Connection& Engine::connection(const std::string& alias) {
    const auto held = m_connections.find(alias);
    if (held != m_connections.end())
        return *held->second;

    const ConfigSection& params = section(alias);
    Driver& driver = driverFor(alias);
    Credentials credentials{params.value("USER NAME"), {}};
    driver.prepare();
    if (driver.needsLogin() && !(m_prompt && m_prompt->prompt(alias, credentials)))
        throw DatabaseError("Cannot connect to database '" + alias + "'");
    // Only a connection that succeeded is kept, so a refused login asks again next time.
    auto connection = driver.connect(params, credentials);
    return *m_connections.emplace(alias, std::move(connection)).first->second;
}

void Engine::tableNames(const std::string& alias, bool systemTables,
                        std::vector<std::string>& names) {
    names.clear();
    names = connection(alias).tableNames(systemTables);
}

} // namespace database
