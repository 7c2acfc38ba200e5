#include "database/oracle/OracleConnection.h"

#include "database/oracle/OracleError.h"
#include "database/oracle/OracleStatement.h"

namespace database {

OracleConnection::OracleConnection(const oci::Functions& api, const std::string& server,
                                   const Credentials& credentials)
    : m_environment(api) {
    m_environment.check(api.logon2(m_environment.handle(), m_environment.error(), &m_service,
                                   oci::bytes(credentials.user), oci::length(credentials.user),
                                   oci::bytes(credentials.password),
                                   oci::length(credentials.password), oci::bytes(server),
                                   oci::length(server), oci::modeDefault),
                        "OCILogon2");
}

OracleConnection::~OracleConnection() {
    // A failed log-off, such as that of a session the server already lost, leaves nothing to do:
    // freeing the environment next releases whatever remains.
    m_environment.api().logoff(m_service, m_environment.error());
}

std::string OracleConnection::user() {
    const auto users = OracleStatement(m_environment, m_service, "SELECT USER FROM dual").rows(1);
    return users.empty() ? std::string() : users.front().front();
}

std::vector<std::string> OracleConnection::names(bool systemTables, const std::string& user,
                                                 const std::optional<std::string>& owner) {
    std::vector<std::string> listed;
    for (const auto& row : dictionaryRows(systemTables)) {
        if (!owner || row[0] == *owner)
            // An own table whose name holds a dot is named with its owner too, as the first dot
            // ends the owner of a listed name.
            listed.push_back(row[0] == user && row[1].find('.') == std::string::npos
                                 ? row[1]
                                 : row[0] + '.' + row[1]);
    }
    return listed;
}

std::vector<std::string> OracleConnection::tableNames(bool systemTables) {
    return names(systemTables, user(), std::nullopt);
}

// Filtered here rather than in the query, so that no name given on a command line reaches the
// SQL; the owner is compared exactly as the dictionary writes it.
std::vector<std::string> OracleConnection::schemaTableNames(const std::string& owner) {
    const std::string connected = user();
    return names(true, connected, owner.empty() ? connected : owner);
}

// Older dictionaries lack columns the listing filters on: ALL_TABLES.DROPPED came with 10g's
// recycle bin and ALL_USERS.ORACLE_MAINTAINED with 12c. A server that does not know one is asked
// again without it, and the connection remembers the answer.
std::vector<std::vector<std::string>> OracleConnection::dictionaryRows(bool systemTables) {
    constexpr int invalidIdentifier = 904;
    for (;;) {
        // Dropped tables stay in the dictionary under their recycle-bin names until purged.
        std::string sql = "SELECT owner, table_name FROM all_tables";
        std::string where = m_hasRecycleBin ? " WHERE dropped = 'NO'" : "";
        if (!systemTables && m_hasMaintainedUsers)
            where += std::string(where.empty() ? " WHERE" : " AND") +
                     " owner NOT IN (SELECT username FROM all_users WHERE oracle_maintained = 'Y')";
        sql += where + " ORDER BY owner, table_name";
        try {
            return OracleStatement(m_environment, m_service, sql).rows(2);
        } catch (const OracleError& e) {
            const std::string message = e.what();
            if (e.code() != invalidIdentifier)
                throw;
            if (m_hasRecycleBin && message.find("DROPPED") != std::string::npos)
                m_hasRecycleBin = false;
            else if (m_hasMaintainedUsers && message.find("ORACLE_MAINTAINED") != std::string::npos)
                m_hasMaintainedUsers = false;
            else
                throw;
        }
    }
}

std::vector<Field> OracleConnection::describe(const std::string& sql) {
    return OracleStatement(m_environment, m_service, sql).describe();
}

} // namespace database
