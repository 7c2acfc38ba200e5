#pragma once

#include "database/oracle/Oci.h"

namespace database {

// One client environment with its error handle, both freed when it goes. Every call's status
// goes through check(), which turns a failure into the client's own message.
class OciEnvironment {
public:
    explicit OciEnvironment(const oci::Functions& api);
    ~OciEnvironment();
    OciEnvironment(const OciEnvironment&) = delete;
    OciEnvironment& operator=(const OciEnvironment&) = delete;

    const oci::Functions& api() const { return m_api; }
    void* handle() const { return m_env; }
    void* error() const { return m_error; }

    // Raises an OracleError with the first error record, trimmed, unless `status` is a success.
    void check(oci::sword status, const char* call) const;

private:
    oci::Functions m_api;
    void* m_env = nullptr;
    void* m_error = nullptr;
};

} // namespace database
