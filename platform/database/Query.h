#pragma once

#include "database/Field.h"

#include <string>
#include <vector>

namespace database {

// A SQL statement on one alias whose result columns are described when it is opened.
class Query {
public:
    void close();
    bool isActive() const { return m_active; }

    void setDatabaseName(const std::string& alias);
    const std::string& databaseName() const { return m_databaseName; }

    void clearSql() { m_sql.clear(); }
    void addSql(const std::string& line) { m_sql.push_back(line); }
    const std::vector<std::string>& sql() const { return m_sql; }
    std::string sqlText() const;

    // Connects when the engine holds no connection for the alias yet.
    void open();

    // The columns of a type the engine cannot represent are not among the fields.
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const Field& field(int index) const;
    // The names of the columns left out, in their order.
    const std::vector<std::string>& omittedFields() const { return m_omitted; }

private:
    std::string m_databaseName;
    std::vector<std::string> m_sql;
    std::vector<Field> m_fields;
    std::vector<std::string> m_omitted;
    bool m_active = false;
};

} // namespace database
