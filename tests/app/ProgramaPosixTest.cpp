#include "support/SpawnPosix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TResultado {
    int Estado;
    std::string Salida;
    std::string Errores;
};

// lindqual with only `entorno`: no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM unless given.
TResultado Lindqual(const std::vector<std::string>& argumentos,
                    const std::vector<std::string>& entorno) {
    TempDir dir;
    std::vector<std::string> args = {LINDQUAL_PROGRAM};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<std::string> env = entorno;
    env.push_back("PATH=/usr/bin:/bin");
    env.push_back("XDG_RUNTIME_DIR=" + dir.path());
    env.push_back("DBENGINE_CONFIG=" + (dir / "no-such-dbengine.ini"));
    const SpawnResult r = spawnCaptured(args, env, dir);
    return {r.status, r.out, r.err};
}

const std::string SinPantalla = "lindqual: no se puede abrir la ventana: no hay pantalla a la que "
                                "conectarse (DISPLAY o WAYLAND_DISPLAY); sin ventana, use "
                                "lindqual-cli\n";

} // namespace

// Without a display these would abort if a window were tried: printing and status 0 show none is.
TEST(Programa, HelpAndVersionPrintWithoutOpeningAWindow) {
    const TResultado Ayuda = Lindqual({"--help"}, {});
    EXPECT_EQ(Ayuda.Estado, 0);
    EXPECT_EQ(Ayuda.Salida.rfind("Uso: lindqual [--help | --version]\n", 0), 0u) << Ayuda.Salida;
    EXPECT_NE(Ayuda.Salida.find("lindqual-cli --help"), std::string::npos);
    EXPECT_EQ(Ayuda.Errores, "");

    const TResultado Version = Lindqual({"-style", "fusion", "--version"}, {});
    EXPECT_EQ(Version.Estado, 0);
    EXPECT_EQ(Version.Salida, std::string("lindqual ") + LINDQUAL_PROJECT_VERSION + "\n");
    EXPECT_EQ(Version.Errores, "");
}

TEST(Programa, WithoutADisplaySaysSoInOneLineAndExitsOne) {
    struct Caso {
        const char* Nombre;
        std::vector<std::string> Entorno;
    };
    const Caso Casos[] = {
        {"no display named", {}},
        {"a display nobody serves", {"DISPLAY=:4711"}},
        {"the X platform asked by name", {"QT_QPA_PLATFORM=xcb"}},
    };
    for (const Caso& c : Casos) {
        const TResultado r = Lindqual({}, c.Entorno);
        EXPECT_EQ(r.Estado, 1) << c.Nombre;
        EXPECT_EQ(r.Salida, "") << c.Nombre;
        EXPECT_EQ(r.Errores, SinPantalla) << c.Nombre;
    }
}
