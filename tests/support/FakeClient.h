#pragma once

#include "runtime/DynamicLibrary.h"

#include <string>

// The fake Oracle client's controls, reached in the very library the driver loads by its path.
class FakeClient {
public:
    static const char* path() { return FAKEOCI_LIBRARY; }

    FakeClient();

    // Forgets the catalogue and the logon count; open sessions and handles are still counted.
    void reset() const { m_reset(); }
    void addService(const std::string& name) const { m_addService(name.c_str()); }
    void addUser(const std::string& name, const std::string& password,
                 bool oracleMaintained = false) const {
        m_addUser(name.c_str(), password.c_str(), oracleMaintained ? 1 : 0);
    }
    // Creates the table with its first column.
    void addColumn(const std::string& owner, const std::string& table, const std::string& column,
                   const std::string& declaredType) const {
        m_addColumn(owner.c_str(), table.c_str(), column.c_str(), declaredType.c_str());
    }
    void dropTable(const std::string& owner, const std::string& table) const {
        m_dropTable(owner.c_str(), table.c_str());
    }
    // Which of the listing's filter columns the dictionary has (both until reset).
    void setDictionary(bool hasDropped, bool hasOracleMaintained) const {
        m_setDictionary(hasDropped ? 1 : 0, hasOracleMaintained ? 1 : 0);
    }
    // Every logon of the user, with the right password, gets ORA-`code`: 28000 (the account is
    // locked) or 28001 (the password has expired).
    void refuseUser(const std::string& name, int code) const { m_refuseUser(name.c_str(), code); }
    // Every open session loses its server.
    void dropConnections() const { m_dropConnections(); }

    int logons() const { return m_logons(); }
    // Logons tried, the refused ones too.
    int logonAttempts() const { return m_logonAttempts(); }
    int openSessions() const { return m_openSessions(); }
    int liveHandles() const { return m_liveHandles(); }

private:
    template <typename Function> void resolve(Function& target, const char* name);

    runtime::DynamicLibrary m_library;
    void (*m_reset)();
    void (*m_addService)(const char*);
    void (*m_addUser)(const char*, const char*, int);
    void (*m_addColumn)(const char*, const char*, const char*, const char*);
    void (*m_dropTable)(const char*, const char*);
    void (*m_setDictionary)(int, int);
    void (*m_dropConnections)();
    void (*m_refuseUser)(const char*, int);
    int (*m_logons)();
    int (*m_logonAttempts)();
    int (*m_openSessions)();
    int (*m_liveHandles)();
};
