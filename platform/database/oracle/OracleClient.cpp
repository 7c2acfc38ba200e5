#include "database/oracle/OracleClient.h"

#include "database/DatabaseError.h"
#include "database/oracle/DynamicLibrary.h"

#include <cstdlib>
#include <vector>

namespace database {

namespace {

struct Attempt {
    std::string name;
    std::string loaderText;
};

std::vector<std::string> standardNames() {
#if defined(_WIN32)
    return {"oci.dll"};
#elif defined(__APPLE__)
    return {"libclntsh.dylib",      "libclntsh.dylib.19.1", "libclntsh.dylib.18.1",
            "libclntsh.dylib.12.1", "libclntsh.dylib.11.1", "libclntsh.dylib.20.1",
            "libclntsh.dylib.21.1"};
#else
    return {"libclntsh.so",      "libclntsh.so.19.1", "libclntsh.so.18.1", "libclntsh.so.12.1",
            "libclntsh.so.11.1", "libclntsh.so.20.1", "libclntsh.so.21.1"};
#endif
}

std::vector<std::string> candidates(const std::string& configuredPath) {
    if (!configuredPath.empty())
        return {configuredPath};
    std::vector<std::string> names = standardNames();
#ifndef _WIN32
    if (const char* home = std::getenv("ORACLE_HOME"); home && *home)
        names.push_back(std::string(home) + "/lib/" + names.front());
#endif
    return names;
}

// The loader names the file it could not open first: the one asked for when it does not exist,
// or a library it depends on.
const std::string cannotOpen = ": cannot open shared object file";

bool isAbsent(const Attempt& attempt) {
    return attempt.loaderText.compare(0, attempt.name.size() + cannotOpen.size(),
                                      attempt.name + cannotOpen) == 0;
}

bool lacksHelperLibrary(const Attempt& attempt) {
    return !isAbsent(attempt) && attempt.loaderText.find(cannotOpen) != std::string::npos;
}

[[noreturn]] void failToLoad(const std::vector<Attempt>& attempts, bool configured) {
    // A file that exists but would not load says more than the names that are not there.
    const Attempt* telling = &attempts.front();
    for (const Attempt& attempt : attempts) {
        if (!isAbsent(attempt)) {
            telling = &attempt;
            break;
        }
    }
    std::string message = "Cannot load the " + std::to_string(sizeof(void*) * 8) +
                          "-bit Oracle client library (tried ";
    for (std::size_t i = 0; i < attempts.size(); ++i)
        message += (i ? ", " : "") + attempts[i].name;
    message += "): " + telling->loaderText;
    if (lacksHelperLibrary(*telling))
        message += ". The client's own libraries are found only when its directory is in "
                   "LD_LIBRARY_PATH or in the ldconfig cache before the program starts";
    else if (!configured)
        message += ". Give its path as ORACLE CLIENT in the [ENGINE] section of the database "
                   "engine's configuration";
    throw DatabaseError(message);
}

template <typename Function>
void resolve(const DynamicLibrary& library, const std::string& name, Function& target,
             const char* symbol) {
    void* address = library.symbol(symbol);
    if (!address)
        throw DatabaseError(name + " is not an Oracle client library: it has no function " +
                            symbol);
    target = reinterpret_cast<Function>(address);
}

oci::Functions resolveAll(const DynamicLibrary& library, const std::string& name) {
    oci::Functions api{};
    resolve(library, name, api.envNlsCreate, "OCIEnvNlsCreate");
    resolve(library, name, api.handleAlloc, "OCIHandleAlloc");
    resolve(library, name, api.handleFree, "OCIHandleFree");
    resolve(library, name, api.errorGet, "OCIErrorGet");
    resolve(library, name, api.logon2, "OCILogon2");
    resolve(library, name, api.logoff, "OCILogoff");
    resolve(library, name, api.stmtPrepare2, "OCIStmtPrepare2");
    resolve(library, name, api.stmtRelease, "OCIStmtRelease");
    resolve(library, name, api.stmtExecute, "OCIStmtExecute");
    resolve(library, name, api.stmtFetch2, "OCIStmtFetch2");
    resolve(library, name, api.attrGet, "OCIAttrGet");
    resolve(library, name, api.attrSet, "OCIAttrSet");
    resolve(library, name, api.paramGet, "OCIParamGet");
    resolve(library, name, api.descriptorFree, "OCIDescriptorFree");
    resolve(library, name, api.defineByPos, "OCIDefineByPos");
    return api;
}

} // namespace

oci::Functions loadOracleClient(const std::string& configuredPath) {
    std::vector<Attempt> attempts;
    for (const std::string& name : candidates(configuredPath)) {
        std::string loaderText;
        std::optional<DynamicLibrary> library = DynamicLibrary::open(name, loaderText);
        if (!library) {
            attempts.push_back({name, loaderText});
            continue;
        }
        const oci::Functions api = resolveAll(*library, name);
        // The client installs thread and exit handlers of its own; unloading it while the
        // process runs is not safe.
        library->keep();
        return api;
    }
    failToLoad(attempts, !configuredPath.empty());
}

} // namespace database
