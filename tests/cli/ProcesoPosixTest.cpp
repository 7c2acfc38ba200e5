#include "LineaOrdenesFixture.h"
#include "support/FakeOracle.h"
#include "support/SpawnPosix.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::vector<char*> punteros(std::vector<std::string>& textos) {
    std::vector<char*> resultado;
    for (auto& t : textos)
        resultado.push_back(t.data());
    resultado.push_back(nullptr);
    return resultado;
}

// Runs lindqual-cli as a process with only the given environment, standard input from /dev/null
// (no terminal to ask), and its standard streams into files.
TResultado proceso(const TempDir& dir, const std::vector<std::string>& argumentos,
                   const std::vector<std::string>& entorno) {
    std::vector<std::string> args = {LINDQUAL_CLI};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<std::string> env = entorno;
    env.push_back("PATH=/usr/bin:/bin");
    const SpawnResult r = spawnCaptured(args, env, dir);
    return {r.status, r.out, r.err};
}

// lindqual-cli on a pseudo-terminal of its own, under a small job-control shell: the program is
// the terminal's foreground process group; when it stops, the shell takes the terminal back,
// writes "[parado]" and, at the next line typed, gives it back and continues the program (what
// `fg` does). The shell's exit status is the program's, 128 + the signal when one ended it.
class Terminal {
public:
    Terminal(const std::vector<std::string>& argumentos, const std::vector<std::string>& entorno) {
        std::vector<std::string> args = {LINDQUAL_CLI};
        args.insert(args.end(), argumentos.begin(), argumentos.end());
        std::vector<std::string> env = entorno;
        env.push_back("PATH=/usr/bin:/bin");
        std::vector<char*> argv = punteros(args), envp = punteros(env);
        m_shell = forkpty(&m_maestro, nullptr, nullptr, nullptr);
        if (m_shell < 0)
            throw std::runtime_error("forkpty failed");
        if (m_shell == 0)
            shell(argv, envp);
    }
    ~Terminal() {
        if (m_shell > 0 && !m_terminado) {
            senal(SIGKILL);
            kill(m_shell, SIGKILL);
            waitpid(m_shell, nullptr, 0);
        }
        close(m_maestro);
    }

    // Waits for `texto` in what the terminal showed since the last wait; false after 10 s.
    bool espera(const std::string& texto) {
        for (int vueltas = 0; vueltas < 100; ++vueltas) {
            const std::size_t en = m_mostrado.find(texto, m_leido);
            if (en != std::string::npos) {
                m_leido = en + texto.size();
                return true;
            }
            lee();
        }
        return false;
    }
    void escribe(const std::string& texto) {
        ASSERT_EQ(write(m_maestro, texto.data(), texto.size()), static_cast<ssize_t>(texto.size()));
    }
    bool eco() const {
        termios t{};
        tcgetattr(m_maestro, &t);
        return (t.c_lflag & ECHO) != 0;
    }
    // To the terminal's foreground process group, as the terminal's own keys send them.
    void senal(int numero) const {
        const pid_t grupo = tcgetpgrp(m_maestro);
        if (grupo > 1)
            kill(-grupo, numero);
    }
    // The shell's exit status, reading what the terminal shows meanwhile, so that the program is
    // never held writing to it; -1 after 10 s.
    int estado() {
        for (int vueltas = 0; vueltas < 100; ++vueltas) {
            int e = 0;
            if (waitpid(m_shell, &e, WNOHANG) == m_shell) {
                m_terminado = true;
                while (lee()) {
                }
                return WIFEXITED(e) ? WEXITSTATUS(e) : -1;
            }
            lee();
        }
        return -1;
    }
    const std::string& mostrado() const { return m_mostrado; }

private:
    // What the terminal shows within 0.1 s; false when nothing more came.
    bool lee() {
        pollfd p{m_maestro, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            return false;
        char bloque[512];
        const ssize_t n = read(m_maestro, bloque, sizeof bloque);
        if (n <= 0) {
            usleep(100000); // the other side is closed: no busy loop on POLLHUP
            return false;
        }
        m_mostrado.append(bloque, static_cast<std::size_t>(n));
        return true;
    }

    [[noreturn]] static void shell(std::vector<char*>& argv, std::vector<char*>& envp) {
        signal(SIGTTOU, SIG_IGN);
        const pid_t programa = fork();
        if (programa == 0) {
            setpgid(0, 0);
            tcsetpgrp(STDIN_FILENO, getpid());
            signal(SIGTTOU, SIG_DFL);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        setpgid(programa, programa);
        tcsetpgrp(STDIN_FILENO, programa);
        for (;;) {
            int e = 0;
            if (waitpid(programa, &e, WUNTRACED) < 0)
                _exit(126);
            if (!WIFSTOPPED(e))
                _exit(WIFEXITED(e) ? WEXITSTATUS(e) : 128 + WTERMSIG(e));
            tcsetpgrp(STDIN_FILENO, getpgrp());
            const char parado[] = "[parado]\n";
            (void)!write(STDOUT_FILENO, parado, sizeof parado - 1);
            for (char c = 0; read(STDIN_FILENO, &c, 1) == 1 && c != '\n';) {
            }
            tcsetpgrp(STDIN_FILENO, programa);
            kill(-programa, SIGCONT);
        }
    }

    int m_maestro = -1;
    pid_t m_shell = -1;
    bool m_terminado = false;
    std::string m_mostrado;
    std::size_t m_leido = 0;
};

// The program reads the configuration the test writes; the engine of the test itself is not used.
class Proceso : public EngineTest {
protected:
    void SetUp() override {
        createSqliteDatabase(localDatabase(), "CREATE TABLE EMPLEADOS (CODIGO INTEGER);");
        m_config = writeEngineConfig(m_dir.path(), engineSection() +
                                                       "ORACLE CLIENT = " + FakeClient::path() +
                                                       "\n" + fakeOracleAliases());
        writeFile(m_dir / "e.txt", "1\n2\n");
        seedFakeOracle();
    }
    std::vector<std::string> argumentosGenerar(const std::vector<std::string>& extra) const {
        std::vector<std::string> argumentos = {
            "generar", "--archivo-plano", m_dir / "e.txt", "--usuario",
            "SCOTT",   "--directorio",    m_dir / "out", "--crear-directorio"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return argumentos;
    }
    std::vector<std::string> entorno(std::vector<std::string> env) const {
        env.push_back("DBENGINE_CONFIG=" + m_config);
        return env;
    }
    TResultado generar(const std::vector<std::string>& extra, const std::vector<std::string>& env) {
        return proceso(m_dir, argumentosGenerar(extra), entorno(env));
    }

    std::string m_config;
};

const std::string promptCargador = "Password de SCOTT@ORCL para el cargador: ";

} // namespace

TEST_F(Proceso, ExitStatusesPathsAndOneLinePerFailure) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::vector<std::string> entorno;
        int estado;
        std::string salida;
        std::string errores;
    };
    const std::string escritos = m_dir / "out/EMPLEADOS.ctl\n" + m_dir / "out/EMPLEADOS.sh\n";
    const std::vector<std::string> comprobar = {"comprobar", "--tabla", "EMPLEADOS",
                                                "--archivo-plano", m_dir / "e.txt"};
    const std::vector<Caso> casos = {
        {argumentosGenerar({"--tabla", "EMPLEADOS"}), {"LINDQUAL_PASSWORD=tiger"}, 0, escritos, ""},
        {argumentosGenerar({"--tabla", "EMPLEADOS", "--silencio"}),
         {"LINDQUAL_PASSWORD=tiger"},
         0,
         "",
         ""},
        {argumentosGenerar({"--tabla", "EMPLEADOS"}),
         {},
         1,
         "",
         "EMPLEADOS: falta la password del cargador: LINDQUAL_PASSWORD no está definida y no hay "
         "terminal donde preguntar\n"},
        {argumentosGenerar({"--tabla", "EMPLEADOS", "--tabla", "OTRA"}),
         {"LINDQUAL_PASSWORD=tiger"},
         1,
         escritos,
         "OTRA: no se pudieron leer las columnas en la base de datos local: no such table: "
         "OTRA\n"},
        {argumentosGenerar({"--alias", "PRODUCCION", "--tabla", "EMP"}),
         {"LINDQUAL_PASSWORD=tiger"},
         1,
         "",
         "EMP: no se pudo conectar al alias PRODUCCION: falta la password: LINDQUAL_PASSWORD_BD "
         "no está definida y no hay terminal donde preguntar\n"},
        {argumentosGenerar({"--todas", "--tabla", "X"}),
         {},
         2,
         "",
         "lindqual-cli: --tabla y --todas no van juntas (lindqual-cli --help)\n"},
        {comprobar,
         {},
         0,
         "EMPLEADOS: 2 registros leídos de " + m_dir / "e.txt" +
             ": 0 saltados, 2 se cargarían, 0 se rechazarían\n",
         ""},
        {{"comprobar", "--tabla", "EMPLEADOS", "--archivo-plano", m_dir / "stdout"}, {}, 1, "", ""},
        {{"--version"}, {}, 0, std::string("lindqual-cli ") + LINDQUAL_PROJECT_VERSION + "\n", ""},
        {{"generar", "--tabla", "-h"},
         {},
         2,
         "",
         "lindqual-cli: --tabla necesita un valor (NOMBRE), no -h; un valor que empieza por - va "
         "como --tabla=VALOR (lindqual-cli --help)\n"},
    };
    for (const Caso& c : casos) {
        const TResultado r = proceso(m_dir, c.argumentos, entorno(c.entorno));
        EXPECT_EQ(r.Estado, c.estado) << c.errores;
        EXPECT_EQ(r.Errores, c.errores);
        // Standard output is the file the program writes it into, so the findings case is
        // checked by its status only.
        if (c.argumentos.back() != m_dir / "stdout") {
            EXPECT_EQ(r.Salida, c.salida) << "no progress off a terminal";
        }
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

    // The loader reads a password with a blank, / or @ whole between its own double quotes.
    const std::string password = "p a$HOME;touch pwned;'q'%^&|<>`x`@/";
    const TResultado r =
        generar({"--tabla", "EMPLEADOS", "--silencio"}, {"LINDQUAL_PASSWORD=" + password});
    ASSERT_EQ(r.Estado, 0) << r.Errores;
    EXPECT_EQ(r.Salida + r.Errores, "");

    struct stat info {};
    ASSERT_EQ(stat((m_dir / "out/EMPLEADOS.sh").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const std::string comando = "cd '" + m_dir / "out" + "' && PATH='" + m_dir / "bin" +
                                "':$PATH OUT='" + m_dir / "args" + "' sh ./EMPLEADOS.sh";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    EXPECT_EQ(readFile(m_dir / "args"), "errors=32000\nuserid=SCOTT/\"" + password +
                                            "\"@ORCL\ncontrol=EMPLEADOS.ctl\nlog=EMPLEADOS.log\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out/pwned"));
}

TEST_F(Proceso, TheHiddenPromptHidesTheTypingAndEveryWayOutRestoresTheTerminal) {
    struct Caso {
        const char* nombre;
        std::function<void(Terminal&)> salida; // what is done at the hidden prompt
        int estado;
        bool escrito;
    };
    const std::vector<Caso> casos = {
        {"Enter", [](Terminal& t) { t.escribe("se cr3t\n"); }, 0, true},
        {"Ctrl-C", [](Terminal& t) { t.escribe("se\x03"); }, 128 + SIGINT, false},
        {"SIGTERM",
         [](Terminal& t) {
             t.escribe("se");
             usleep(100000);
             t.senal(SIGTERM);
         },
         128 + SIGTERM, false},
        {"fin de la entrada", [](Terminal& t) { t.escribe("\x04"); }, 1, false},
        {"Ctrl-Z y fg",
         [](Terminal& t) {
             t.escribe("se\x1a");
             ASSERT_TRUE(t.espera("[parado]"));
             EXPECT_TRUE(t.eco()) << "the terminal is given back while the program is stopped";
             t.escribe("fg\n");
             ASSERT_TRUE(t.espera(promptCargador)) << "asked again after fg";
             EXPECT_FALSE(t.eco()) << "the typing is hidden again after fg";
             t.escribe("se cr3t\n");
         },
         0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove_all(m_dir / "out");
        Terminal t(argumentosGenerar({"--tabla", "EMPLEADOS", "--silencio"}), entorno({}));
        ASSERT_TRUE(t.espera(promptCargador)) << t.mostrado();
        EXPECT_FALSE(t.eco());
        // The prompt shows a moment before the read that catches a signal begins; a key typed
        // in that moment waits for Enter, which no person types that fast.
        usleep(200000);
        c.salida(t);
        EXPECT_EQ(t.estado(), c.estado) << t.mostrado();
        EXPECT_TRUE(t.eco()) << "the terminal is left as it was";
        EXPECT_EQ(t.mostrado().find("cr3t"), std::string::npos) << t.mostrado();
        EXPECT_EQ(std::filesystem::exists(m_dir / "out/EMPLEADOS.sh"), c.escrito);
        if (c.escrito) {
            EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.sh").find("userid='SCOTT/\"se cr3t\"@ORCL'"),
                      std::string::npos);
        }
    }
}
