#include "database/oracle/OracleClient.h"

#include "database/DatabaseError.h"
#include "runtime/DynamicLibrary.h"
#include "runtime/HostProfile.h"

#include <cstdlib>
#include <vector>

namespace database {

namespace {

struct Attempt {
    std::string name;
    runtime::LoadFailure failure;
};

std::vector<std::string> candidates(const std::string& configuredPath) {
    if (!configuredPath.empty())
        return {configuredPath};
    const runtime::HostProfile& host = runtime::HostProfile::native();
    std::vector<std::string> names = host.oracleClientNames;
    const char* home = std::getenv("ORACLE_HOME");
    if (home && *home && !host.oracleClientUnderHome.empty())
        names.push_back(std::string(home) + host.separator + host.oracleClientUnderHome);
    return names;
}

// What was looked for and where: the configured file, or the standard names in the places of the
// loader's own search, then the one under $ORACLE_HOME.
std::string lookedFor(const std::vector<Attempt>& attempts, bool configured) {
    if (configured)
        return attempts.front().name + ", el ORACLE CLIENT de la configuración";
    const std::size_t bare = runtime::HostProfile::native().oracleClientNames.size();
    std::string names;
    for (std::size_t i = 0; i < bare && i < attempts.size(); ++i)
        names += (i ? ", " : "") + attempts[i].name;
    std::string text = names + " en " + runtime::DynamicLibrary::searchPlaces();
    for (std::size_t i = bare; i < attempts.size(); ++i)
        text += ", y " + attempts[i].name + " (ORACLE_HOME)";
    return text;
}

[[noreturn]] void failToLoad(const std::vector<Attempt>& attempts, bool configured) {
    // A file that exists but would not load says more than the names that are not there.
    const Attempt* telling = &attempts.front();
    for (const Attempt& attempt : attempts) {
        if (attempt.failure.kind != runtime::LoadFailure::Kind::missing) {
            telling = &attempt;
            break;
        }
    }
    std::string message = "No se puede cargar el cliente de Oracle de " +
                          std::to_string(sizeof(void*) * 8) + " bits: se buscó " +
                          lookedFor(attempts, configured) + ": " + telling->failure.text;
    if (telling->failure.kind == runtime::LoadFailure::Kind::dependencyMissing)
        message += ". Sus propias bibliotecas solo se encuentran si " +
                   runtime::DynamicLibrary::dependencySearchAdvice();
    else if (!configured)
        message += ". Indique su ruta como ORACLE CLIENT en la sección [ENGINE] de la "
                   "configuración del motor de base de datos";
    throw DatabaseError(message);
}

template <typename Function>
void resolve(const runtime::DynamicLibrary& library, const std::string& name, Function& target,
             const char* symbol) {
    void* address = library.symbol(symbol);
    if (!address)
        throw DatabaseError(name + " is not an Oracle client library: it has no function " +
                            symbol);
    target = reinterpret_cast<Function>(address);
}

oci::Functions resolveAll(const runtime::DynamicLibrary& library, const std::string& name) {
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
        runtime::LoadFailure failure;
        std::optional<runtime::DynamicLibrary> library =
            runtime::DynamicLibrary::open(name, failure);
        if (!library) {
            attempts.push_back({name, failure});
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
