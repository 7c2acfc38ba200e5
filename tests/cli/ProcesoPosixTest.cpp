#include "LineaOrdenesFixture.h"
#include "support/FakeOracle.h"

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs lindqual-cli as a process with only the given environment, standard input from /dev/null
// (no terminal to ask), and its standard streams into files.
TResultado proceso(const TempDir& dir, const std::vector<std::string>& argumentos,
                   const std::vector<std::string>& entorno) {
    std::vector<std::string> args = {LINDQUAL_CLI};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = entorno;
    env.push_back("PATH=/usr/bin:/bin");
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, (dir / "stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acciones, 2, (dir / "stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (error != 0)
        throw std::runtime_error("posix_spawn failed");
    int estado = 0;
    waitpid(pid, &estado, 0);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, readFile(dir / "stdout"),
            readFile(dir / "stderr")};
}

// The program reads the configuration the test writes; the engine of the test itself is not used.
class Proceso : public EngineTest {
protected:
    void SetUp() override {
        createSqliteDatabase(localDatabase(), "CREATE TABLE EMPLEADOS (CODIGO INTEGER);");
        m_config = writeEngineConfig(m_dir.path(), engineSection() + fakeOracleAliases());
    }
    TResultado generar(const std::vector<std::string>& extra,
                       const std::vector<std::string>& entorno) {
        std::vector<std::string> argumentos = {"generar",    "--archivo-plano", "/d/e.txt",
                                               "--usuario",  "SCOTT",           "--directorio",
                                               m_dir / "out"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        std::vector<std::string> env = entorno;
        env.push_back("DBENGINE_CONFIG=" + m_config);
        return proceso(m_dir, argumentos, env);
    }

    std::string m_config;
};

} // namespace

TEST_F(Proceso, ExitStatusesAndOneLinePerFailure) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::vector<std::string> entorno;
        int estado;
        std::string errores;
    };
    const std::vector<Caso> casos = {
        {{"--tabla", "EMPLEADOS"}, {"LINDQUAL_PASSWORD=tiger"}, 0, ""},
        {{"--tabla", "EMPLEADOS"}, {}, 1, "Tabla EMPLEADOS: Password no válido.\n"},
        {{"--tabla", "EMPLEADOS", "--tabla", "OTRA"},
         {"LINDQUAL_PASSWORD=tiger"},
         1,
         "Tabla OTRA: no such table: OTRA.\n"},
        // No terminal to ask the engine's password: the login is cancelled.
        {{"--alias", "PRODUCCION", "--tabla", "EMP"},
         {"LINDQUAL_PASSWORD=tiger"},
         1,
         "Tabla EMP: Cannot connect to database 'PRODUCCION'.\n"},
        {{"--todas", "--tabla", "X"},
         {},
         2,
         "lindqual-cli: --tabla y --todas no van juntas "
         "(lindqual-cli --help)\n"},
    };
    for (const Caso& c : casos) {
        const TResultado r = generar(c.argumentos, c.entorno);
        EXPECT_EQ(r.Estado, c.estado) << c.errores;
        EXPECT_EQ(r.Errores, c.errores);
        EXPECT_EQ(r.Salida, "") << "progress only on a terminal";
    }
    const TResultado ayuda = proceso(m_dir, {"--help"}, {});
    EXPECT_EQ(ayuda.Estado, 0);
    EXPECT_EQ(ayuda.Salida.rfind("Uso: lindqual-cli generar", 0), 0u);
}

TEST_F(Proceso, APasswordFromTheEnvironmentReachesTheLoaderExactly) {
    mkdir((m_dir / "bin").c_str(), 0700);
    // A stand-in loader that records each argument on a line of its own.
    writeFile(m_dir / "bin/sqlldr",
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT\"\n");
    chmod((m_dir / "bin/sqlldr").c_str(), 0700);

    const std::string password = "p a$HOME;touch pwned;'q'\"%^&|<>`x`";
    const TResultado r = generar({"--tabla", "EMPLEADOS"}, {"LINDQUAL_PASSWORD=" + password});
    ASSERT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(r.Salida + r.Errores, "");

    struct stat info {};
    ASSERT_EQ(stat((m_dir / "out/EMPLEADOS.sh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const std::string comando = "cd '" + m_dir / "out" + "' && PATH='" + m_dir / "bin" +
                                "':$PATH OUT='" + m_dir / "args" + "' sh ./EMPLEADOS.sh";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    EXPECT_EQ(readFile(m_dir / "args"), "errors=32000\nuserid=SCOTT/" + password +
                                            "@ORCL\ncontrol=EMPLEADOS.ctl\nlog=EMPLEADOS.log\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out/pwned"));
}
