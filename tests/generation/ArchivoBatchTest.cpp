#include "generation/ArchivoBatch.h"
#include "runtime/IoError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using runtime::HostProfile;

namespace {

TDatosGeneracion datosBatch(const std::string& directorio) {
    TDatosGeneracion d;
    d.DirectorioBatch = directorio;
    d.Tabla = "EMPLEADOS";
    d.Ejecutable = "sqlldr";
    d.Usuario = "SCOTT";
    d.Password = "tiger";
    d.Servidor = "ORCL";
    return d;
}

} // namespace

TEST(ArchivoBatch, OneLineInBothProfiles) {
    TempDir dir;
    const std::string linea = "sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl "
                              "log=EMPLEADOS.log";
    EscribirArchivoBatch(datosBatch(dir.path()), HostProfile::posix());
    EXPECT_EQ(readFile(dir / "EMPLEADOS.sh"), linea + "\n");
    EscribirArchivoBatch(datosBatch(dir.path()), HostProfile::windows());
    EXPECT_EQ(readFile(dir.path() + "\\EMPLEADOS.bat"), linea + "\r\n");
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
         "sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=A.B.ctl log=A.B.log"},
        {"sqlldr", "T", " ", &HostProfile::windows(),
         "sqlldr errors=32000 userid=SCOTT/tiger@  control=T.ctl log=T.log"},
        {"sqlldr", "T", " ", &HostProfile::posix(),
         "sqlldr errors=32000 userid='SCOTT/tiger@ ' control=T.ctl log=T.log"},
        {"sqlldr", "T", "db:1521/ORCL.x", &HostProfile::posix(),
         "sqlldr errors=32000 userid=SCOTT/tiger@db:1521/ORCL.x control=T.ctl log=T.log"},
    };
    for (const auto& c : casos) {
        auto datos = datosBatch("D");
        datos.Ejecutable = c.ejecutable;
        datos.Tabla = c.tabla;
        datos.Servidor = c.servidor;
        EXPECT_EQ(LineaBatch(datos, *c.perfil), c.linea);
    }
}

TEST(ArchivoBatch, FileNamesDoubleTheSeparatorAtARoot) {
    auto datos = datosBatch("C:\\");
    datos.Tabla = "A.B";
    EXPECT_EQ(NombreArchivoBatch(datos, HostProfile::windows()), "C:\\\\A.B.bat");
    datos.DirectorioBatch = "/";
    EXPECT_EQ(NombreArchivoBatch(datos, HostProfile::posix()), "//A.B.sh");
    datos.DirectorioBatch = "C:\\CARGAS";
    EXPECT_EQ(NombreArchivoBatch(datos, HostProfile::windows()), "C:\\CARGAS\\A.B.bat");
}

TEST(ArchivoBatch, WindowsEscapesWhatTheCommandInterpreterActsOn) {
    const std::pair<const char*, const char*> casos[] = {
        {"tiger", "userid=SCOTT/tiger@ORCL "},
        {"100%", "userid=SCOTT/100%%@ORCL "},
        {"a&b|c<d>e^f", "userid=SCOTT/a^&b^|c^<d^>e^^f@ORCL "},
        {"dos palabras", "userid=SCOTT/dos palabras@ORCL "},
    };
    for (const auto& [password, esperado] : casos) {
        auto datos = datosBatch("C:\\X");
        datos.Password = password;
        EXPECT_NE(LineaBatch(datos, HostProfile::windows()).find(esperado), std::string::npos)
            << LineaBatch(datos, HostProfile::windows());
    }
}

TEST(ArchivoBatch, ThePosixScriptIsOwnerOnlyAndHandsValuesOverExactly) {
    TempDir dir;
    mkdir((dir / "bin").c_str(), 0700);
    // A stand-in loader that records each argument on a line of its own.
    writeFile(dir / "bin/sqlldr",
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT\"\n");
    chmod((dir / "bin/sqlldr").c_str(), 0700);

    auto datos = datosBatch(dir.path());
    datos.Password = "p a$HOME;touch pwned;'q'";
    datos.Tabla = "T;touch pwned2";
    EscribirArchivoBatch(datos, HostProfile::posix());

    struct stat info {};
    ASSERT_EQ(stat((dir / "T;touch pwned2.sh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const std::string comando = "cd '" + dir.path() + "' && PATH='" + dir.path() +
                                "/bin':$PATH OUT='" + dir.path() +
                                "/args' sh './T;touch pwned2.sh'";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    EXPECT_EQ(readFile(dir / "args"), "errors=32000\n"
                                      "userid=SCOTT/p a$HOME;touch pwned;'q'@ORCL\n"
                                      "control=T;touch pwned2.ctl\n"
                                      "log=T;touch pwned2.log\n");
    EXPECT_FALSE(std::ifstream(dir / "pwned"));
    EXPECT_FALSE(std::ifstream(dir / "pwned2"));
}

TEST(ArchivoBatch, AMissingDirectoryIsAnIoErrorAndIsNotMade) {
    TempDir dir;
    try {
        EscribirArchivoBatch(datosBatch(dir / "no/existe"));
        FAIL() << "written";
    } catch (const runtime::IoError& e) {
        EXPECT_STREQ(e.what(), "Invalid filename");
    }
    EXPECT_FALSE(std::ifstream(dir / "no"));
}
