#include "generation/ArchivoBatch.h"
#include "generation/NombresArchivo.h"
#include "runtime/IoError.h"
#include "support/DatosCompletos.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using runtime::HostProfile;

TEST(ArchivoBatch, OneLineInBothProfiles) {
    TempDir dir;
    const std::string linea = "sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl "
                              "log=EMPLEADOS.log";
    // Inside the temporary directory whatever the host makes of the other profile's separator.
    WorkingDirectory dentro(dir.path());
    EscribirArchivoBatch(datosCompletos("."), HostProfile::posix());
    EXPECT_EQ(readFile("./EMPLEADOS.sh"), linea + "\n");
    EscribirArchivoBatch(datosCompletos("."), HostProfile::windows());
    EXPECT_EQ(readFile(".\\EMPLEADOS.bat"), "@" + linea + "\r\n");
}

TEST(ArchivoBatch, LinesForExecutablesNamesAndServers) {
    struct Caso {
        std::string ejecutable, tabla, servidor;
        const HostProfile* perfil;
        std::string linea;
    };
    const Caso casos[] = {
        {"sqlldr73", "EMPLEADOS", "ORCL", &HostProfile::posix(),
         "sqlldr73 errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl log=EMPLEADOS.log"},
        {"sqlldr", "A.B", "ORCL", &HostProfile::windows(),
         "@sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=A.B.ctl log=A.B.log"},
        {"sqlldr", "T", " ", &HostProfile::windows(),
         "@sqlldr errors=32000 userid=\"SCOTT/tiger@ \" control=T.ctl log=T.log"},
        {"sqlldr", "T", " ", &HostProfile::posix(),
         "sqlldr errors=32000 userid='SCOTT/tiger@ ' control=T.ctl log=T.log"},
        {"sqlldr", "T", "db:1521/ORCL.x", &HostProfile::posix(),
         "sqlldr errors=32000 userid=SCOTT/tiger@db:1521/ORCL.x control=T.ctl log=T.log"},
    };
    for (const auto& c : casos) {
        auto datos = datosCompletos("D");
        datos.Ejecutable = c.ejecutable;
        datos.Tabla = c.tabla;
        datos.Servidor = c.servidor;
        EXPECT_EQ(LineaBatch(datos, *c.perfil), c.linea);
    }
}

TEST(ArchivoBatch, FileNamesDoubleTheSeparatorAtARoot) {
    auto datos = datosCompletos("C:\\");
    datos.Tabla = "A.B";
    EXPECT_EQ(NombreArchivoBatch(datos, HostProfile::windows()), "C:\\\\A.B.bat");
    datos.DirectorioBatch = "/";
    EXPECT_EQ(NombreArchivoBatch(datos, HostProfile::posix()), "//A.B.sh");
    datos.DirectorioBatch = "C:\\CARGAS";
    EXPECT_EQ(NombreArchivoBatch(datos, HostProfile::windows()), "C:\\CARGAS\\A.B.bat");
    EXPECT_EQ(NombreArchivoControl("C:\\", "A.B", HostProfile::windows()), "C:\\\\A.B.ctl");
    EXPECT_EQ(NombreArchivoControl("/", "A.B", HostProfile::posix()), "//A.B.ctl");
    EXPECT_EQ(NombreArchivoControl("/cargas", "A.B", HostProfile::posix()), "/cargas/A.B.ctl");
}

TEST(ArchivoBatch, WindowsEscapesWhatTheCommandInterpreterActsOn) {
    const std::pair<const char*, const char*> casos[] = {
        {"tiger", "userid=SCOTT/tiger@ORCL "},
        {"100%", "userid=SCOTT/100%%@ORCL "},
        {"a&b|c<d>e^f", "userid=SCOTT/a^&b^|c^<d^>e^^f@ORCL "},
        {"dos palabras", "userid=\"SCOTT/\\\"dos palabras\\\"@ORCL\" "},
    };
    for (const auto& [password, esperado] : casos) {
        auto datos = datosCompletos("C:\\X");
        datos.Password = password;
        EXPECT_NE(LineaBatch(datos, HostProfile::windows()).find(esperado), std::string::npos)
            << LineaBatch(datos, HostProfile::windows());
    }
}

// The loader splits userid= at the first / and the last @; OCI-28212: "The double-quotation
// mark character is reserved as a password delimiter" (and so no password holds one). Utilities,
// "USERID": some systems need the connect string quoted on the command line, which each host's
// shell word does around the loader's own quotes.
TEST(ArchivoBatch, APasswordTheLoaderWouldSplitIsGivenInItsOwnQuotes) {
    struct Caso {
        std::string password, posix, windows;
    };
    const Caso casos[] = {
        {"tiger", "userid=SCOTT/tiger@ORCL ", "userid=SCOTT/tiger@ORCL "},
        {"p@ss", "userid='SCOTT/\"p@ss\"@ORCL' ", "userid=\"SCOTT/\\\"p@ss\\\"@ORCL\" "},
        {"a/b", "userid='SCOTT/\"a/b\"@ORCL' ", "userid=\"SCOTT/\\\"a/b\\\"@ORCL\" "},
        {"it's", "userid='SCOTT/\"it'\\''s\"@ORCL' ", "userid=\"SCOTT/\\\"it's\\\"@ORCL\" "},
        {"p@s&s 1", "userid='SCOTT/\"p@s&s 1\"@ORCL' ", "userid=\"SCOTT/\\\"p@s^&s 1\\\"@ORCL\" "},
    };
    for (const Caso& c : casos) {
        auto datos = datosCompletos("D");
        datos.Password = c.password;
        EXPECT_NE(LineaBatch(datos, HostProfile::posix()).find(c.posix), std::string::npos)
            << LineaBatch(datos, HostProfile::posix());
        EXPECT_NE(LineaBatch(datos, HostProfile::windows()).find(c.windows), std::string::npos)
            << LineaBatch(datos, HostProfile::windows());
    }
    auto datos = datosCompletos("D");
    datos.Password = "ti\"ger";
    EXPECT_EQ(mensajeDe([&] { LineaBatch(datos, HostProfile::posix()); }),
              "Password no válido: el cargador no lee una password con comillas dobles en su "
              "línea de órdenes (--pedir-password o --cartera no la escriben en el guion)");
    // Without the password in the script, nothing of it is written or checked.
    TOpcionesControl pedir;
    pedir.Login = TLoginCargador::pedir;
    EXPECT_EQ(LineaBatch(datos, HostProfile::posix(), pedir),
              "sqlldr errors=32000 userid=SCOTT@ORCL control=EMPLEADOS.ctl log=EMPLEADOS.log");
}

TEST(ArchivoBatch, AMissingDirectoryIsAnIoErrorAndIsNotMade) {
    TempDir dir;
    try {
        EscribirArchivoBatch(datosCompletos(dir / "no/existe"));
        FAIL() << "written";
    } catch (const runtime::IoError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_FALSE(std::ifstream(dir / "no"));
}
