#pragma once

#include "database/Connection.h"
#include "database/LoginPrompt.h"
#include "database/oracle/OciEnvironment.h"

#include <optional>
#include <string>
#include <vector>

namespace database {

// A session logged on to one Oracle server, logged off when it goes.
class OracleConnection : public Connection {
public:
    OracleConnection(const oci::Functions& api, const std::string& server,
                     const Credentials& credentials);
    ~OracleConnection() override;
    OracleConnection(const OracleConnection&) = delete;
    OracleConnection& operator=(const OracleConnection&) = delete;

    // The tables the user can see: the user's own by bare name, the others as OWNER.TABLE. Without
    // system tables, those of the schemas Oracle maintains are left out.
    std::vector<std::string> tableNames(bool systemTables) override;
    // Every table of the schema, those of the schemas Oracle maintains too.
    std::vector<std::string> schemaTableNames(const std::string& owner) override;
    std::vector<Field> describe(const std::string& sql) override;

private:
    std::string user();
    std::vector<std::vector<std::string>> dictionaryRows(bool systemTables);
    // The listed tables, only `owner`'s when given, named for the connected `user`.
    std::vector<std::string> names(bool systemTables, const std::string& user,
                                   const std::optional<std::string>& owner);

    OciEnvironment m_environment;
    void* m_service = nullptr;
    bool m_hasRecycleBin = true;
    bool m_hasMaintainedUsers = true;
};

} // namespace database
