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
              "No se puede cargar el cliente de Oracle de " + bits + " bits: se buscó " + missing +
                  ", el ORACLE CLIENT de la configuración: " + missing +
                  ": cannot open shared object file: No such file or directory");
    EXPECT_EQ(tables(""), std::vector<std::string>{"CLIENTES"});
    EXPECT_EQ(errorOf([&] {
                  describe("PRODUCCION", "EMP");
              }).rfind("No se puede cargar el cliente de Oracle", 0),
              0u);
    // Before the login: nobody types a password for a client that cannot load.
    EXPECT_TRUE(m_login.asked.empty());
}

TEST_F(OracleClient, AClientMissingItsOwnLibrariesNamesTheLoaderPath) {
    useClient(FAKEOCI_NEEDY_LIBRARY);
    const std::string message = errorOf([&] { tables("PRODUCCION"); });
    EXPECT_EQ(message.rfind("No se puede cargar el cliente de Oracle de " + bits +
                                " bits: se buscó " + std::string(FAKEOCI_NEEDY_LIBRARY) +
                                ", el ORACLE CLIENT de la configuración: libfakeoci_helper.so: "
                                "cannot open shared object file",
                            0),
              0u)
        << message;
    const std::string hint = ". Sus propias bibliotecas solo se encuentran si su carpeta está en "
                             "LD_LIBRARY_PATH o en la caché de ldconfig antes de que el programa "
                             "arranque";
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
    const std::string names = "libclntsh.so, libclntsh.so.19.1, libclntsh.so.18.1, "
                              "libclntsh.so.12.1, libclntsh.so.11.1, libclntsh.so.20.1, "
                              "libclntsh.so.21.1";
    const std::string advice = ". Indique su ruta como ORACLE CLIENT en la sección [ENGINE] de "
                               "la configuración del motor de base de datos";
    {
        Environment unset("ORACLE_HOME", nullptr);
        Environment path("LD_LIBRARY_PATH", "/opt/a:/opt/b");
        EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
                  "No se puede cargar el cliente de Oracle de " + bits + " bits: se buscó " +
                      names +
                      " en las carpetas de LD_LIBRARY_PATH (/opt/a:/opt/b), la caché de "
                      "ldconfig, /lib y /usr/lib: libclntsh.so: cannot open shared object "
                      "file: No such file or directory" +
                      advice);
    }
    {
        const std::string missingHome = m_dir / "nowhere";
        Environment unsetPath("LD_LIBRARY_PATH", nullptr);
        Environment oracleHome("ORACLE_HOME", missingHome.c_str());
        EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
                  "No se puede cargar el cliente de Oracle de " + bits + " bits: se buscó " +
                      names +
                      " en las carpetas de LD_LIBRARY_PATH (ninguna), la caché de ldconfig, /lib "
                      "y /usr/lib, y " +
                      missingHome +
                      "/lib/libclntsh.so (ORACLE_HOME): libclntsh.so: cannot open shared "
                      "object file: No such file or directory" +
                      advice);
    }
    std::filesystem::create_directories(home + "/lib");
    std::filesystem::create_symlink(FakeClient::path(), home + "/lib/libclntsh.so");
    Environment set("ORACLE_HOME", home.c_str());
    EXPECT_EQ(tables("PRODUCCION").size(), 5u);
}

} // namespace
