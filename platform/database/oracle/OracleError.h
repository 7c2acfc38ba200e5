#pragma once

#include "database/DatabaseError.h"

namespace database {

// A failure the Oracle client reported with its error code (ORA-nnnnn), or 0 when it kept none.
class OracleError : public DatabaseError {
public:
    OracleError(int code, const std::string& message) : DatabaseError(message), m_code(code) {}

    int code() const noexcept { return m_code; }

private:
    int m_code;
};

} // namespace database
