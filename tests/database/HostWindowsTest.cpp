#include "database/Config.h"
#include "database/Engine.h"
#include "fakeoci/OracleFixture.h"
#include "runtime/windows/WideText.h"
#include "support/Environment.h"
#include "support/SqliteFile.h"

#include <cstring>
#include <filesystem>
#include <windows.h>

namespace {

using OracleClient = OracleFixture;

const std::string bits = std::to_string(sizeof(void*) * 8);

// The system's own words for a module it cannot find, without their full stop.
std::string moduleNotFound() {
    char text[256] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   ERROR_MOD_NOT_FOUND, 0, text, sizeof text, nullptr);
    std::string message = text;
    while (!message.empty() && std::strchr(". \r\n", message.back()))
        message.pop_back();
    return message;
}

} // namespace

TEST(Config, TheUsersFileUnderAppDataElseTheMachinesUnderProgramData) {
    TempDir dir;
    Environment explicitPath("DBENGINE_CONFIG", nullptr);
    Environment appData("APPDATA", (dir / "roaming").c_str());
    Environment programData("ProgramData", (dir / "machine").c_str());
    EXPECT_EQ(database::Config::locate(), dir / "machine/dbengine/dbengine.ini");
    std::filesystem::create_directories(dir / "roaming/dbengine");
    writeFile(dir / "roaming/dbengine/dbengine.ini", "");
    EXPECT_EQ(database::Config::locate(), dir / "roaming/dbengine/dbengine.ini");
}

// SQLite takes UTF-8 names; the program's are in the ANSI code page (0xF1 is ñ).
TEST_F(OracleClient, ALocalDatabaseUnderANonAsciiName) {
    // std::filesystem takes narrow names as UTF-8 here; the program's are ANSI.
    ASSERT_TRUE(CreateDirectoryA((m_dir / "A\xf1o").c_str(), nullptr));
    createSqliteDatabase(m_dir / "A\xf1o/local.sqlite", "CREATE TABLE CUENTAS (ID INTEGER);");
    database::Engine::instance().shutdown();
    database::Engine::instance().setConfigPath(writeEngineConfig(
        m_dir.path(), "[ENGINE]\nLOCAL DATABASE = " + m_dir / "A\xf1o/local.sqlite" + "\n"));
    EXPECT_EQ(tables(""), std::vector<std::string>{"CUENTAS"});
}

// The places in the loader's order: the program's folder, the system's, then each folder of PATH
// by its full name; a relative entry and the working directory are never searched, nor named.
TEST_F(OracleClient, WithoutConfigurationOciDllIsSearchedAndTheMessageSaysWhere) {
    useClient("");
    std::filesystem::create_directories(m_dir / "instantclient");
    Environment path("PATH", (m_dir / "instantclient;relativo;" + m_dir.path()).c_str());
    WorkingDirectory here(m_dir.path());
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring programFolder = program;
    programFolder.erase(programFolder.find_last_of(L'\\'));
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
              "No se puede cargar el cliente de Oracle de " + bits +
                  " bits: se buscó oci.dll en la carpeta del programa (" +
                  runtime::narrow(programFolder) + "), la del sistema (" + runtime::narrow(system) +
                  ") y las carpetas de PATH (" + m_dir / "instantclient" +
                  "): " + moduleNotFound() +
                  ". Indique su ruta como ORACLE CLIENT en la sección [ENGINE] de la "
                  "configuración del motor de base de datos");
}

TEST_F(OracleClient, AClientMissingItsOwnLibrariesNamesThePath) {
    useClient(FAKEOCI_NEEDY_LIBRARY);
    const std::string message = errorOf([&] { tables("PRODUCCION"); });
    EXPECT_EQ(message, "No se puede cargar el cliente de Oracle de " + bits + " bits: se buscó " +
                           std::string(FAKEOCI_NEEDY_LIBRARY) +
                           ", el ORACLE CLIENT de la configuración: " + moduleNotFound() +
                           ". Sus propias bibliotecas solo se encuentran si su carpeta está en "
                           "PATH o se da su ruta completa");
    const std::string missing = m_dir / "instantclient/oci.dll";
    useClient(missing);
    EXPECT_EQ(errorOf([&] { tables("PRODUCCION"); }),
              "No se puede cargar el cliente de Oracle de " + bits + " bits: se buscó " + missing +
                  ", el ORACLE CLIENT de la configuración: " + moduleNotFound());
}
