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

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    const Field& field(int index) const;

private:
    std::string m_databaseName;
    std::vector<std::string> m_sql;
    std::vector<Field> m_fields;
    bool m_active = false;
};

} // namespace database
