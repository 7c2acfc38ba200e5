#pragma once

#include "database/Field.h"
#include "database/oracle/OciEnvironment.h"

#include <optional>
#include <string>
#include <vector>

namespace database {

// One statement prepared on a session, released when it goes.
class OracleStatement {
public:
    OracleStatement(const OciEnvironment& environment, void* service, const std::string& sql);
    ~OracleStatement();
    OracleStatement(const OracleStatement&) = delete;
    OracleStatement& operator=(const OracleStatement&) = delete;

    // The select list's columns, without running the statement; a column the engine cannot
    // represent is of type ftUnknown.
    std::vector<Field> describe();

    // Runs the query and returns its rows, the first `columns` columns as text (NULL as empty).
    std::vector<std::vector<std::string>> rows(std::size_t columns);

private:
    Field column(oci::ub4 position) const;

    const OciEnvironment& m_environment;
    void* m_service;
    void* m_handle = nullptr;
};

} // namespace database
