#include "database/Engine.h"
#include "fakeoci/OracleFixture.h"
#include "support/Environment.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace {

using OracleClient = OracleFixture;

const std::string bits = std::to_string(sizeof(void*) * 8);

TEST_F(OracleClient, AMissingClientFailsOracleOnlyWithWhatWasTried) {
    const std::string missing = m_dir / "instantclient/libclntsh.so";
    useClient(missing);
    EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
              "Cannot load the " + bits + "-bit Oracle client library (tried " + missing +
                  "): " + missing + ": cannot open shared object file: No such file or directory");
    EXPECT_EQ(tables(""), std::vector<std::string>{"CLIENTES"});
    EXPECT_EQ(errorOf([&] { describe("PRODUCCION", "EMP"); }).rfind("Cannot load the ", 0), 0u);
    EXPECT_EQ(m_login.asked.size(), 2u);
}

TEST_F(OracleClient, AClientMissingItsOwnLibrariesNamesTheLoaderPath) {
    useClient(FAKEOCI_NEEDY_LIBRARY);
    const std::string message = errorOf([&] { tables("PRODUCCION"); });
    EXPECT_EQ(message.rfind("Cannot load the " + bits + "-bit Oracle client library (tried " +
                                std::string(FAKEOCI_NEEDY_LIBRARY) +
                                "): libfakeoci_helper.so: cannot open shared object file",
                            0),
              0u)
        << message;
    const std::string hint =
        ". The client's own libraries are found only when its directory is "
        "in LD_LIBRARY_PATH or in the ldconfig cache before the program starts";
    EXPECT_EQ(message.substr(message.size() - std::min(message.size(), hint.size())), hint);
}

TEST_F(OracleClient, ALibraryWithoutTheClientsFunctionsIsNamed) {
    useClient(FAKEOCI_HELPER_LIBRARY);
    EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
              std::string(FAKEOCI_HELPER_LIBRARY) +
                  " is not an Oracle client library: it has no function OCIEnvNlsCreate");
}

TEST_F(OracleClient, WithoutConfigurationTheStandardNamesAndOracleHomeAreSearched) {
    if (void* installed = dlopen("libclntsh.so", RTLD_LAZY)) {
        dlclose(installed);
        GTEST_SKIP() << "a real Oracle client is on the loader's path";
    }
    useClient("");
    const std::string home = m_dir / "oracle";
    {
        Environment unset("ORACLE_HOME", nullptr);
        EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
                  "Cannot load the " + bits +
                      "-bit Oracle client library (tried libclntsh.so, libclntsh.so.19.1, "
                      "libclntsh.so.18.1, libclntsh.so.12.1, libclntsh.so.11.1, "
                      "libclntsh.so.20.1, libclntsh.so.21.1): libclntsh.so: cannot open shared "
                      "object file: No such file or directory. Give its path as ORACLE CLIENT "
                      "in the [ENGINE] section of the database engine's configuration");
    }
    std::filesystem::create_directories(home + "/lib");
    std::filesystem::create_symlink(FakeClient::path(), home + "/lib/libclntsh.so");
    Environment set("ORACLE_HOME", home.c_str());
    EXPECT_EQ(tables("PRODUCCION").size(), 5u);
}

} // namespace
