// From process start to the main window's first paint on the demo database, against a minimal Qt
// program that shows one empty window, both on an X display of their own (Xvfb). The two are
// started in interleaved pairs, so that a machine others are loading slows both alike; each pair
// gives a ratio of wall time, of CPU time (user and system) and of peak resident memory, and the
// smallest, median and largest ratio of each are printed with its aim.
//
// StartupBench [PAIRS [PROBES]]: 20 pairs unless told; the probes of another build (the folder
// holding StartupProbe and MinimalWindowProbe) compare two builds of the program.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path directory =
    std::filesystem::temp_directory_path() / "lindqual-startup-bench";

// The demo database and an engine configuration naming it, as the run command makes them.
void prepareDemo() {
    std::filesystem::create_directories(directory);
    const std::string database = (directory / "demo.sqlite").string();
    std::filesystem::remove(database);
    std::stringstream schema;
    schema << std::ifstream(DEMO_SCHEMA).rdbuf();
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    sqlite3_exec(db, schema.str().c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string config = (directory / "dbengine.ini").string();
    std::ofstream(config) << "[ENGINE]\nLOCAL DATABASE = " << database << "\n";
    setenv("DBENGINE_CONFIG", config.c_str(), 1);
    // Qt wants a private runtime directory and says so on every start without one.
    const auto runtime = directory / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

pid_t spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
}

// An X server of its own, on the first free display. Xvfb writes the display's number and a line
// end to the pipe once it listens; a server that fails to start or cannot be reached is started
// again, a few times, and every failure is told.
class XServer {
public:
    XServer() {
        std::string failures;
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            const std::string failure = start();
            if (failure.empty())
                return;
            stop();
            failures += "\n  attempt " + std::to_string(attempt) + ": " + failure;
        }
        throw std::runtime_error("Xvfb did not start:" + failures);
    }
    ~XServer() { stop(); }

private:
    static constexpr int attempts = 3;

    // Empty when the server listens on a display that a client reaches, else why not.
    std::string start() {
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("pipe failed");
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        m_pid = spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                       "1280x1024x24", "-nolisten", "tcp"});
        close(ready[1]);
        // Read to the line end: a pipe closed before Xvfb has written all of it makes Xvfb quit.
        std::string number;
        char c = 0;
        for (;;) {
            const ssize_t length = read(ready[0], &c, 1);
            if (length < 0 && errno == EINTR)
                continue;
            if (length != 1 || c == '\n')
                break;
            number += c;
        }
        close(ready[0]);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
            return "no display number from Xvfb";
        if (!reachable(number))
            return "display :" + number + " cannot be reached";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return {};
    }

    // Whether a client connects to the display's socket while the server runs, within seconds.
    bool reachable(const std::string& number) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = "/tmp/.X11-unix/X" + number;
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        for (int tries = 0; tries < 100; ++tries) {
            if (waitpid(m_pid, nullptr, WNOHANG) != 0) {
                m_pid = 0; // it has ended
                return false;
            }
            const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (client < 0)
                return false;
            const bool connected =
                connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            close(client);
            if (connected)
                return true;
            usleep(50000);
        }
        return false;
    }

    void stop() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

    pid_t m_pid = 0;
};

struct Run {
    double wall;    // milliseconds
    double cpu;     // milliseconds, user and system
    double peakKiB; // the largest resident set
};

Run runProbe(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn({path});
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(path + " failed");
    const auto end = std::chrono::steady_clock::now();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char* figure, const char* unit, const std::vector<Run>& program,
            const std::vector<Run>& empty, double Run::*field, double aim) {
    std::vector<double> ratios, mine, theirs;
    for (std::size_t i = 0; i < program.size(); ++i) {
        ratios.push_back(program[i].*field / empty[i].*field);
        mine.push_back(program[i].*field);
        theirs.push_back(empty[i].*field);
    }
    std::printf("%-12s lindqual %8.1f %s, empty window %8.1f %s (medians); ratio min %.2f / "
                "median %.2f / max %.2f (aim: at most %.2f)\n",
                figure, median(mine), unit, median(theirs), unit,
                *std::min_element(ratios.begin(), ratios.end()), median(ratios),
                *std::max_element(ratios.begin(), ratios.end()), aim);
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 20;
    if (pairs < 1) {
        std::fprintf(stderr, "usage: StartupBench [PAIRS [PROBES]]\n");
        return 2;
    }
    try {
        prepareDemo();
        XServer display;
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        const std::string probes = argc > 2 ? argv[2] : PROBE_DIR;
        const std::string lindqual = probes + "/StartupProbe";
        const std::string empty = probes + "/MinimalWindowProbe";
        // The first start of each fills the caches (libraries, fonts) the others then share.
        runProbe(lindqual);
        runProbe(empty);
        std::vector<Run> program, yardstick;
        for (int i = 0; i < pairs; ++i) {
            // Each goes first in every other pair, so that neither always meets a warmer machine.
            if (i % 2) {
                yardstick.push_back(runProbe(empty));
                program.push_back(runProbe(lindqual));
            } else {
                program.push_back(runProbe(lindqual));
                yardstick.push_back(runProbe(empty));
            }
        }
        std::printf("%d interleaved pairs, to the first paint under Xvfb\n", pairs);
        report("wall", "ms", program, yardstick, &Run::wall, 1.15);
        report("CPU", "ms", program, yardstick, &Run::cpu, 1.2);
        report("peak memory", "KiB", program, yardstick, &Run::peakKiB, 1.2);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "StartupBench: %s\n", error.what());
        return 1;
    }
    return 0;
}
