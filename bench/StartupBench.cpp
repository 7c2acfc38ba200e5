// From process start to the main window shown with the demo database, against a minimal Qt
// program that shows one empty window; both are started as processes in the same run. Prints
// the ratio and the peak memory of each start.
#include "RatioMain.h"

#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

extern char** environ;

namespace {

long peakKilobytes = 0;

// The demo database and an engine configuration naming it, as the run command makes them.
void prepareDemo() {
    const auto directory = std::filesystem::temp_directory_path() / "lindqual-startup-bench";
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
}

// Runs the program to its end; returns false when it could not start or failed.
bool runProcess(const std::string& path) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void startProcess(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        if (!runProcess(path)) {
            state.SkipWithError(("cannot run " + path).c_str());
            return;
        }
    }
    state.counters["peak_KiB"] = static_cast<double>(peakKilobytes);
}

void LindqualStartup(benchmark::State& state) {
    startProcess(state, PROBE_DIR "/StartupProbe");
}
void MinimalWindow(benchmark::State& state) {
    startProcess(state, PROBE_DIR "/MinimalWindowProbe");
}

BENCHMARK(LindqualStartup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MinimalWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    prepareDemo();
    return runWithRatio(argc, argv, {"LindqualStartup"}, "MinimalWindow", 1.5);
}
