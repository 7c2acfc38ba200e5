#include "generation/ArchivoBatch.h"
#include "support/DatosCompletos.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// The .bat run by the command interpreter hands every value to the loader as typed, and no
// character of a value starts a command of its own.
TEST(ArchivoBatch, TheCommandInterpreterHandsValuesOverExactly) {
    TempDir dir;
    std::filesystem::copy_file(STAND_IN_LOADER, dir / "sqlldr.exe");
    TDatosGeneracion datos = datosCompletos(dir.path());
    datos.Tabla = "T";
    datos.Usuario = "scott";
    datos.Password = "50%&echo.pwned>pwned.txt|x<y^z";
    datos.Servidor = "%PATH%";
    EscribirArchivoBatch(datos, runtime::HostProfile::windows());
    EXPECT_EQ(readFile(dir / "T.bat").substr(readFile(dir / "T.bat").size() - 2), "\r\n");
    const std::string command = "cd /d \"" + dir.path() + "\" && T.bat";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(dir / "arguments.txt"),
              "errors=32000\nuserid=scott/50%&echo.pwned>pwned.txt|x<y^z@%PATH%\ncontrol=T.ctl\n"
              "log=T.log\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned.txt"));
}

// cmd echoes each line of a batch file before it runs it; the line holds the password.
TEST(ArchivoBatch, TheCommandInterpreterDoesNotShowTheLine) {
    TempDir dir;
    std::filesystem::copy_file(STAND_IN_LOADER, dir / "sqlldr.exe");
    TDatosGeneracion datos = datosCompletos(dir.path());
    datos.Tabla = "T";
    EscribirArchivoBatch(datos, runtime::HostProfile::windows());
    const std::string command = "cd /d \"" + dir.path() + "\" && T.bat > shown.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readFile(dir / "shown.txt").find(datos.Password), std::string::npos)
        << readFile(dir / "shown.txt");
    EXPECT_EQ(readFile(dir / "arguments.txt"),
              "errors=32000\nuserid=SCOTT/tiger@ORCL\ncontrol=T.ctl\nlog=T.log\n");
}
