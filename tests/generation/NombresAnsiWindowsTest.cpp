#include "generation/EscribirArchivos.h"
#include "generation/Validacion.h"
#include "support/DatosCompletos.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <windows.h>

namespace {

class NombresAnsi : public EngineTest {};

// The code page the command interpreter reads a batch file in, unless the console was switched.
bool oemHolds(const std::wstring& text) {
    BOOL lost = FALSE;
    WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, nullptr, 0, nullptr,
                        &lost);
    return !lost;
}

} // namespace

// A table of the local database named outside ASCII: its files on disk, the names inside them
// and what reaches the loader agree. The program's strings are ANSI (1252: Ñ 0xD1, Ú 0xDA); the
// .bat is written in the OEM code page, 850 on a Spanish system (Ñ 0xA5, Ú 0xE9). English
// systems (437) have no Ú, and the name is refused before anything is written.
TEST_F(NombresAnsi, UnaTablaNoAsciiDeLaBaseLocal) {
    ASSERT_EQ(GetACP(), 1252u);
    TempDir& dir = m_dir;
    std::filesystem::copy_file(STAND_IN_LOADER, dir / "sqlldr.exe");
    useLocalDatabase("CREATE TABLE \"\xc3\x91"
                     "AND\xc3\x9a\" (\"A\xc3\x91O\" INTEGER);");
    const std::vector<std::string> tablas = tables("", false);
    ASSERT_EQ(tablas, std::vector<std::string>{"\xd1"
                                               "AND\xda"});

    TDatosGeneracion datos = datosCompletos(dir.path());
    datos.Tabla = tablas[0];
    datos.ArchivoControl = dir / (datos.Tabla + ".ctl");
    database::Query consulta;
    const std::filesystem::path carpeta = std::filesystem::path(dir.path());
    if (!oemHolds(L"\u00d1AND\u00da")) {
        EXPECT_EQ(mensajeDe([&] { EscribirArchivos(consulta, datos); }),
                  "El nombre de la tabla \xd1"
                  "AND\xda tiene caracteres que la página de códigos de la consola no tiene");
        EXPECT_FALSE(std::filesystem::exists(carpeta / L"\u00d1AND\u00da.ctl"));
    } else {
        ASSERT_EQ(GetOEMCP(), 850u);
        EscribirArchivos(consulta, datos);
        const std::string control = readFile(dir / "\xd1"
                                                   "AND\xda.ctl");
        // Quoted, as Oracle reads a name outside ASCII.
        EXPECT_NE(control.find("INTO TABLE \"\xd1"
                               "AND\xda\" APPEND"),
                  std::string::npos)
            << control;
        EXPECT_NE(control.find("\"A\xd1O\""), std::string::npos) << control;
        EXPECT_TRUE(std::filesystem::exists(carpeta / L"\u00d1AND\u00da.bat"));
        EXPECT_EQ(readFile(dir / "\xd1"
                                 "AND\xda.bat"),
                  "@sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=\xa5"
                  "AND\xe9.ctl log=\xa5"
                  "AND\xe9.log\r\n");
        const std::string comando = "cd /d \"" + dir.path() +
                                    "\" && \xd1"
                                    "AND\xda.bat";
        ASSERT_EQ(std::system(comando.c_str()), 0);
        EXPECT_EQ(readFile(dir / "arguments.txt"), "errors=32000\nuserid=SCOTT/tiger@ORCL\n"
                                                   "control=\xd1"
                                                   "AND\xda.ctl\nlog=\xd1"
                                                   "AND\xda.log\n");
    }
}

// The euro sign is in the ANSI code page (0x80) and in no OEM code page of the Western systems.
TEST_F(NombresAnsi, LoQueLaConsolaNoLeeSeRechazaAntesDeEscribir) {
    auto datos = datosCompletos("C:\\X");
    datos.Password = "\x80uro";
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos); }),
              "Password no válido: tiene caracteres que la página de códigos de la consola no "
              "tiene");
    datos = datosCompletos("C:\\X");
    datos.Tabla = "PRECIO\x80";
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos); }),
              "El nombre de la tabla PRECIO\x80 tiene caracteres que la página de códigos de la "
              "consola no tiene");
}
