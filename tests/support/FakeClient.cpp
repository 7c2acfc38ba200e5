#include "support/FakeClient.h"

#include <stdexcept>

namespace {

runtime::DynamicLibrary openFake() {
    runtime::LoadFailure failure;
    std::optional<runtime::DynamicLibrary> library =
        runtime::DynamicLibrary::open(FakeClient::path(), failure);
    if (!library)
        throw std::runtime_error("cannot load the fake Oracle client: " + failure.text);
    return std::move(*library);
}

} // namespace

template <typename Function> void FakeClient::resolve(Function& target, const char* name) {
    void* address = m_library.symbol(name);
    if (!address)
        throw std::runtime_error(std::string("the fake Oracle client has no ") + name);
    target = reinterpret_cast<Function>(address);
}

FakeClient::FakeClient() : m_library(openFake()) {
    resolve(m_reset, "fakeoci_reset");
    resolve(m_addService, "fakeoci_add_service");
    resolve(m_addUser, "fakeoci_add_user");
    resolve(m_addColumn, "fakeoci_add_column");
    resolve(m_dropTable, "fakeoci_drop_table");
    resolve(m_setDictionary, "fakeoci_set_dictionary");
    resolve(m_dropConnections, "fakeoci_drop_connections");
    resolve(m_refuseUser, "fakeoci_refuse_user");
    resolve(m_logons, "fakeoci_logons");
    resolve(m_logonAttempts, "fakeoci_logon_attempts");
    resolve(m_openSessions, "fakeoci_open_sessions");
    resolve(m_liveHandles, "fakeoci_live_handles");
}
