#include "generation/ArchivoBatch.h"
#include "runtime/IoError.h"
#include "support/DatosCompletos.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using runtime::HostProfile;

TEST(ArchivoBatch, ThePosixScriptIsOwnerOnlyAndHandsValuesOverExactly) {
    TempDir dir;
    mkdir((dir / "bin").c_str(), 0700);
    // A stand-in loader that records each argument on a line of its own.
    writeFile(dir / "bin/sqlldr",
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT\"\n");
    chmod((dir / "bin/sqlldr").c_str(), 0700);

    auto datos = datosCompletos(dir.path());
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
                                      "userid=SCOTT/\"p a$HOME;touch pwned;'q'\"@ORCL\n"
                                      "control=T;touch pwned2.ctl\n"
                                      "log=T;touch pwned2.log\n");
    EXPECT_FALSE(std::ifstream(dir / "pwned"));
    EXPECT_FALSE(std::ifstream(dir / "pwned2"));
}
