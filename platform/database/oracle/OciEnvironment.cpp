#include "database/oracle/OciEnvironment.h"

#include "database/oracle/OracleError.h"
#include "runtime/Trim.h"

#include <string>

namespace database {

namespace {

bool failed(oci::sword status) {
    // Success with info is a warning, such as a password about to expire.
    return status != oci::success && status != oci::successWithInfo;
}

// The client's own message for the failed call, or the call and its status when it kept none.
OracleError failure(const oci::Functions& api, oci::sword status, void* handle, oci::ub4 handleType,
                    const char* call) {
    oci::text message[oci::errorMessageSize] = {};
    oci::sb4 code = 0;
    if (handle && api.errorGet(handle, 1, nullptr, &code, message, sizeof message, handleType) ==
                      oci::success) {
        const std::string text = runtime::trim(reinterpret_cast<const char*>(message));
        if (!text.empty())
            return OracleError(code, text);
    }
    return OracleError(0, std::string("The Oracle client call ") + call + " failed with status " +
                              std::to_string(status));
}

} // namespace

OciEnvironment::OciEnvironment(const oci::Functions& api) : m_api(api) {
    // UTF-8 both ways, the narrow encoding of the hosts the program is built for.
    const oci::sword created =
        m_api.envNlsCreate(&m_env, oci::modeThreaded | oci::modeObject, nullptr, nullptr, nullptr,
                           nullptr, 0, nullptr, oci::charsetAl32Utf8, oci::charsetAl32Utf8);
    if (failed(created)) {
        // A failed creation may still hand back an environment that holds the reason.
        const OracleError error = failure(m_api, created, m_env, oci::htypeEnv, "OCIEnvNlsCreate");
        if (m_env)
            m_api.handleFree(m_env, oci::htypeEnv);
        throw error;
    }
    const oci::sword allocated = m_api.handleAlloc(m_env, &m_error, oci::htypeError, 0, nullptr);
    if (failed(allocated)) {
        const OracleError error = failure(m_api, allocated, m_env, oci::htypeEnv, "OCIHandleAlloc");
        m_api.handleFree(m_env, oci::htypeEnv);
        throw error;
    }
}

OciEnvironment::~OciEnvironment() {
    m_api.handleFree(m_error, oci::htypeError);
    m_api.handleFree(m_env, oci::htypeEnv);
}

void OciEnvironment::check(oci::sword status, const char* call) const {
    if (failed(status))
        throw failure(m_api, status, m_error, oci::htypeError, call);
}

} // namespace database
