#include "database/oracle/OracleDriver.h"

#include "database/DatabaseError.h"

namespace database {

namespace {

class OracleDriver : public Driver {
public:
    bool needsLogin() const override { return true; }
    std::unique_ptr<Connection> connect(const ConfigSection&, const Credentials&) override
    {
        throw DatabaseError("The ORACLE driver is not available in this build");
    }
    std::string tableReference(const std::string& name) const override { return name; }
};

} // namespace

std::unique_ptr<Driver> makeOracleDriver(const Config&) { return std::make_unique<OracleDriver>(); }

} // namespace database
