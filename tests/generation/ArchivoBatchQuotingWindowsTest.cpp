#include "generation/ArchivoBatch.h"
#include "generation/NombresArchivo.h"
#include "support/DatosCompletos.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

// Each value run through the .bat by the command interpreter and split by the stand-in loader's
// C run-time, as the real loader's is: one argument each, exactly as typed.
TEST(ArchivoBatch, EveryValueReachesTheLoaderAsOneArgument) {
    struct Caso {
        std::function<void(TDatosGeneracion&)> cambio;
        std::string argumentos;
    };
    const Caso casos[] = {
        {[](auto&) {},
         "errors=32000\nuserid=SCOTT/tiger@ORCL\ncontrol=EMPLEADOS.ctl\nlog=EMPLEADOS.log\n"},
        {[](auto& d) { d.Tabla = "Pedidos Mixto"; },
         "errors=32000\nuserid=SCOTT/tiger@ORCL\ncontrol=Pedidos Mixto.ctl\n"
         "log=Pedidos Mixto.log\n"},
        // The loader's own quotes keep a password with a blank whole.
        {[](auto& d) { d.Password = "p a$s w"; },
         "errors=32000\nuserid=SCOTT/\"p a$s w\"@ORCL\ncontrol=EMPLEADOS.ctl\n"
         "log=EMPLEADOS.log\n"},
        {[](auto& d) { d.Servidor = "MI SERVIDOR"; },
         "errors=32000\nuserid=SCOTT/tiger@MI SERVIDOR\ncontrol=EMPLEADOS.ctl\n"
         "log=EMPLEADOS.log\n"},
        {[](auto& d) { d.Servidor = "a\"b^&c"; },
         "errors=32000\nuserid=SCOTT/tiger@a\"b^&c\ncontrol=EMPLEADOS.ctl\nlog=EMPLEADOS.log\n"},
        // An odd count of quotes, then what would start a command once the quoting is over.
        {[](auto& d) {
             d.Servidor = "\"&echo pwned>pwned.txt";
             d.Tabla = "P&L 2024";
         },
         "errors=32000\nuserid=SCOTT/tiger@\"&echo pwned>pwned.txt\ncontrol=P&L 2024.ctl\n"
         "log=P&L 2024.log\n"},
        {[](auto& d) { d.Servidor = "a\"b\" & c|d"; },
         "errors=32000\nuserid=SCOTT/tiger@a\"b\" & c|d\ncontrol=EMPLEADOS.ctl\n"
         "log=EMPLEADOS.log\n"},
        {[](auto& d) {
             d.Password = "100% %PATH% %1";
             d.Servidor = "%PATH%";
         },
         "errors=32000\nuserid=SCOTT/\"100% %PATH% %1\"@%PATH%\ncontrol=EMPLEADOS.ctl\n"
         "log=EMPLEADOS.log\n"},
        // Delayed expansion is off unless the user turns it on for every command interpreter.
        {[](auto& d) { d.Password = "h!PATH!o"; },
         "errors=32000\nuserid=SCOTT/h!PATH!o@ORCL\ncontrol=EMPLEADOS.ctl\nlog=EMPLEADOS.log\n"},
        {[](auto& d) { d.Servidor = "a\\\"b \\"; },
         "errors=32000\nuserid=SCOTT/tiger@a\\\"b \\\ncontrol=EMPLEADOS.ctl\nlog=EMPLEADOS.log\n"},
        {[](auto& d) { d.Servidor = "MI\\ SERVIDOR\\"; },
         "errors=32000\nuserid=SCOTT/tiger@MI\\ SERVIDOR\\\ncontrol=EMPLEADOS.ctl\n"
         "log=EMPLEADOS.log\n"},
        // The input checks refuse a tab; were one written, it would not split the value.
        {[](auto& d) { d.Password = "ti\tger"; },
         "errors=32000\nuserid=SCOTT/\"ti\tger\"@ORCL\ncontrol=EMPLEADOS.ctl\n"
         "log=EMPLEADOS.log\n"},
    };
    TempDir dir;
    std::filesystem::copy_file(STAND_IN_LOADER, dir / "sqlldr.exe");
    for (const auto& c : casos) {
        TDatosGeneracion datos = datosCompletos(dir.path());
        c.cambio(datos);
        EscribirArchivoBatch(datos, runtime::HostProfile::windows());
        std::filesystem::remove(dir / "arguments.txt");
        const std::string comando = "cd /d \"" + dir.path() + "\" && \"" + datos.Tabla + ".bat\"";
        ASSERT_EQ(std::system(comando.c_str()), 0)
            << readFile(NombreArchivoBatch(datos, runtime::HostProfile::windows()));
        EXPECT_EQ(readFile(dir / "arguments.txt"), c.argumentos)
            << readFile(NombreArchivoBatch(datos, runtime::HostProfile::windows()));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned.txt"));
}
