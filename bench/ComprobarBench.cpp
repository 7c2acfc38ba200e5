// comprobar over a generated flat file whose every line has a finding, run as the real program,
// against the least work a field count needs: reading the file and splitting each line at the
// field terminator. The file is LINDQUAL_BENCH_MB megabytes (1024 unless set), made at the start
// in a scratch directory of the benchmark's own and removed at the end. Times are processor
// time (the program's own, taken from its exit), and its peak resident memory is reported.
#include "DirectorioTemporal.h"
#include "RatioMain.h"
#include "runtime/InputFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Plano {
    Plano() {
        dir = DirectorioTemporal("comprobarbench");
        const char* megas = std::getenv("LINDQUAL_BENCH_MB");
        tamano = static_cast<std::uintmax_t>(megas ? std::atoll(megas) : 1024) << 20;

        sqlite3* db = nullptr;
        sqlite3_open((dir + "/local.sqlite").c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE CLIENTES (ID INTEGER, NOMBRE VARCHAR(20), ALTA DATE, "
                     "NOTAS VARCHAR(40));",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        config = dir + "/dbengine.ini";
        std::ofstream(config) << "[ENGINE]\nLOCAL DATABASE = " << dir << "/local.sqlite\n";

        // Four columns, five fields: a finding on every line, and a date to check on each.
        ruta = dir + "/clientes.txt";
        std::FILE* salida = std::fopen(ruta.c_str(), "wb");
        std::string bloque;
        for (std::uintmax_t escrito = 0, n = 0; escrito < tamano; ++n) {
            bloque += std::to_string(n) + ";\"Cliente " + std::to_string(n % 1000) + "\";" +
                      std::to_string(1 + n % 28) + " " + std::to_string(1 + n % 12) +
                      " 2020;notas de la fila;de más\n";
            if (bloque.size() >= (1 << 20) || escrito + bloque.size() >= tamano) {
                std::fwrite(bloque.data(), 1, bloque.size(), salida);
                escrito += bloque.size();
                bloque.clear();
            }
        }
        std::fclose(salida);
    }
    ~Plano() { std::filesystem::remove_all(dir); }

    std::string dir, config, ruta;
    std::uintmax_t tamano = 0;
};

const Plano& plano() {
    static const Plano p;
    return p;
}

struct Uso {
    double segundos; // processor time, user and system: steadier than wall time on a shared host
    double pared;    // wall time
    long picoKiB;
};

double ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double segundos(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// lindqual-cli comprobar over the file, its output discarded.
Uso comprobar() {
    std::vector<std::string> args = {LINDQUAL_CLI, "comprobar",       "--tabla",
                                     "CLIENTES",   "--archivo-plano", plano().ruta};
    std::vector<std::string> env = {"DBENGINE_CONFIG=" + plano().config};
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double inicio = ahora();
    if (posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("posix_spawn failed");
    posix_spawn_file_actions_destroy(&acciones);
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 1)
        throw std::runtime_error("comprobar did not report the findings");
    return {segundos(uso.ru_utime) + segundos(uso.ru_stime), ahora() - inicio, uso.ru_maxrss};
}

double tiempoDelProceso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Comprobar(benchmark::State& state) {
    plano();
    long pico = 0;
    double pared = 0;
    for (auto _ : state) {
        const Uso uso = comprobar();
        state.SetIterationTime(uso.segundos);
        pico = std::max(pico, uso.picoKiB);
        pared += uso.pared;
    }
    state.counters["pared_ms"] = 1000 * pared / static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(plano().tamano >> 20);
    state.counters["pico_MiB"] = static_cast<double>(pico) / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plano().tamano));
}

void LecturaDesnuda(benchmark::State& state) {
    plano();
    std::vector<char> bloque(1 << 16);
    double pared = 0;
    for (auto _ : state) {
        const double antes = tiempoDelProceso();
        const double inicio = ahora();
        runtime::InputFile archivo(plano().ruta);
        std::size_t campos = 0;
        std::size_t lineas = 0;
        for (std::size_t n; (n = archivo.read(bloque.data(), bloque.size())) > 0;) {
            const char* p = bloque.data();
            const char* const fin = p + n;
            while (p < fin) {
                const char* salto = static_cast<const char*>(std::memchr(p, '\n', fin - p));
                const char* finLinea = salto ? salto : fin;
                for (const char* t = p;
                     (t = static_cast<const char*>(std::memchr(t, ';', finLinea - t))) != nullptr;
                     ++t)
                    ++campos;
                lineas += salto != nullptr;
                p = finLinea + 1;
            }
        }
        benchmark::DoNotOptimize(campos);
        benchmark::DoNotOptimize(lineas);
        state.SetIterationTime(tiempoDelProceso() - antes);
        pared += ahora() - inicio;
    }
    state.counters["pared_ms"] = 1000 * pared / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * plano().tamano));
}

BENCHMARK(Comprobar)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LecturaDesnuda)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    return runWithRatio(argc, argv, {"Comprobar"}, "LecturaDesnuda", 2.0);
}
