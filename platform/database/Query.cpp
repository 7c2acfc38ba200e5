#include "database/Query.h"

#include "database/DatabaseError.h"
#include "database/Engine.h"
#include "runtime/ListError.h"

#include <algorithm>

namespace database {

void Query::close() {
    m_fields.clear();
    m_omitted.clear();
    m_active = false;
}

void Query::setDatabaseName(const std::string& alias) {
    if (m_active)
        throw DatabaseError("Cannot perform this operation on an open dataset");
    m_databaseName = alias;
}

std::string Query::sqlText() const {
    std::string text;
    std::size_t size = m_sql.size();
    for (const std::string& line : m_sql)
        size += line.size();
    text.reserve(size);
    for (std::size_t i = 0; i < m_sql.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += m_sql[i];
    }
    return text;
}

void Query::open() {
    if (m_active)
        return;
    m_fields = Engine::instance().connection(m_databaseName).describe(sqlText());
    const auto unknown = [](const Field& field) { return field.type == FieldType::ftUnknown; };
    for (const Field& field : m_fields) {
        if (unknown(field))
            m_omitted.push_back(field.name);
    }
    m_fields.erase(std::remove_if(m_fields.begin(), m_fields.end(), unknown), m_fields.end());
    m_active = true;
}

const Field& Query::field(int index) const {
    if (index < 0 || index >= fieldCount())
        throw runtime::ListError();
    return m_fields[static_cast<std::size_t>(index)];
}

} // namespace database
