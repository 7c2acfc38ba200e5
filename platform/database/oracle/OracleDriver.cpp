#include "database/oracle/OracleDriver.h"

#include "database/oracle/OracleClient.h"
#include "database/oracle/OracleConnection.h"
#include "database/oracle/OracleIdentifier.h"

#include <optional>

namespace database {

namespace {

class OracleDriver : public Driver {
public:
    explicit OracleDriver(std::string clientPath) : m_clientPath(std::move(clientPath)) {}

    bool needsLogin() const override { return true; }

    // Loaded at the first connection, so that a missing client troubles only Oracle aliases.
    void prepare() override {
        if (!m_client)
            m_client = loadOracleClient(m_clientPath);
    }

    std::unique_ptr<Connection> connect(const ConfigSection& alias,
                                        const Credentials& credentials) override {
        prepare();
        return std::make_unique<OracleConnection>(*m_client, alias.value("SERVER NAME"),
                                                  credentials);
    }

    std::string tableReference(const std::string& name) const override {
        return oracleTableReference(name);
    }

    bool namesIgnoreCase() const override { return false; }

private:
    std::string m_clientPath;
    std::optional<oci::Functions> m_client;
};

} // namespace

std::unique_ptr<Driver> makeOracleDriver(const Config& config) {
    return std::make_unique<OracleDriver>(config.engineValue("ORACLE CLIENT"));
}

} // namespace database
