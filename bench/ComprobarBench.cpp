// comprobar, the load's dry run, run as the real program against the least work a field count
// needs: reading the file in 64 KiB blocks and splitting each line at the field terminator.
// Three files, made at the start in a scratch directory of the benchmark's own and removed at
// the end: LINDQUAL_BENCH_MB megabytes (1024 unless set) where the loader would reject every
// record; a tenth of that clean; and 64 lines of nearly 1 MiB each, read with --detectar, whose
// memory must stay bounded. Times are processor time (the program's own, taken from its exit),
// and its peak resident memory is reported.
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

// What a file of the benchmark holds.
enum class TContenido { rechazos, limpio, lineasLargas };

struct Plano {
    explicit Plano(TContenido Contenido) {
        dir = DirectorioTemporal("comprobarbench");
        const char* megas = std::getenv("LINDQUAL_BENCH_MB");
        tamano = static_cast<std::uintmax_t>(megas ? std::atoll(megas) : 1024) << 20;
        if (Contenido == TContenido::limpio)
            tamano /= 10;

        sqlite3* db = nullptr;
        sqlite3_open((dir + "/local.sqlite").c_str(), &db);
        sqlite3_exec(db,
                     Contenido == TContenido::lineasLargas
                         ? "CREATE TABLE CLIENTES (ID INTEGER, NOTAS VARCHAR(4000));"
                         : "CREATE TABLE CLIENTES (ID INTEGER, NOMBRE VARCHAR(20), ALTA DATE, "
                           "IMPORTE NUMERIC(10,2), NOTAS VARCHAR(10));",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        config = dir + "/dbengine.ini";
        std::ofstream(config) << "[ENGINE]\nLOCAL DATABASE = " << dir << "/local.sqlite\n";

        ruta = dir + "/clientes.txt";
        std::FILE* salida = std::fopen(ruta.c_str(), "wb");
        std::string bloque;
        if (Contenido == TContenido::lineasLargas) {
            for (int n = 0; n < 64; ++n) {
                bloque = std::to_string(n) + ";" + std::string((1 << 20) - 16, 'x') + "\n";
                std::fwrite(bloque.data(), 1, bloque.size(), salida);
            }
            tamano = 64u << 20;
        }
        // Every check on each line: an enclosed name, a date, a number, a text; where the loader
        // rejects every record, the notes are longer than their column.
        const std::string notas = Contenido == TContenido::limpio ? "notas" : "notas de la fila";
        for (std::uintmax_t escrito = 0, n = 0;
             Contenido != TContenido::lineasLargas && escrito < tamano; ++n) {
            bloque += std::to_string(n) + ";\"Cliente " + std::to_string(n % 1000) + "\";" +
                      std::to_string(1 + n % 28) + " " + std::to_string(1 + n % 12) + " 2020;" +
                      std::to_string(n % 100000) + "." + std::to_string(n % 100) + ";" + notas +
                      "\n";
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

// Each file is made at its first use, so that a filtered run writes only its own.
const Plano& plano(TContenido Contenido) {
    switch (Contenido) {
    case TContenido::rechazos: {
        static const Plano rechazos(TContenido::rechazos);
        return rechazos;
    }
    case TContenido::limpio: {
        static const Plano limpio(TContenido::limpio);
        return limpio;
    }
    case TContenido::lineasLargas:
        break;
    }
    static const Plano largas(TContenido::lineasLargas);
    return largas;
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

// lindqual-cli comprobar over the file, its output discarded; `Estado`, the exit status it must
// end with.
Uso comprobar(TContenido Contenido, int Estado) {
    std::vector<std::string> args = {LINDQUAL_CLI, "comprobar",       "--tabla",
                                     "CLIENTES",   "--archivo-plano", plano(Contenido).ruta};
    if (Contenido == TContenido::lineasLargas)
        args.insert(args.end(), {"--detectar", "--silencio"});
    std::vector<std::string> env = {"DBENGINE_CONFIG=" + plano(Contenido).config};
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
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double inicio = ahora();
    if (posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("posix_spawn failed");
    posix_spawn_file_actions_destroy(&acciones);
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != Estado)
        throw std::runtime_error("comprobar did not end as the file asks");
    return {segundos(uso.ru_utime) + segundos(uso.ru_stime), ahora() - inicio, uso.ru_maxrss};
}

double tiempoDelProceso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void Medir(benchmark::State& state, TContenido Contenido, int Estado) {
    plano(Contenido);
    long pico = 0;
    double pared = 0;
    for (auto _ : state) {
        const Uso uso = comprobar(Contenido, Estado);
        state.SetIterationTime(uso.segundos);
        pico = std::max(pico, uso.picoKiB);
        pared += uso.pared;
    }
    state.counters["pared_ms"] = 1000 * pared / static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(plano(Contenido).tamano >> 20);
    state.counters["pico_MiB"] = static_cast<double>(pico) / 1024.0;
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * plano(Contenido).tamano));
}

void LeerDesnudo(benchmark::State& state, TContenido Contenido) {
    plano(Contenido);
    std::vector<char> bloque(1 << 16);
    double pared = 0;
    for (auto _ : state) {
        const double antes = tiempoDelProceso();
        const double inicio = ahora();
        runtime::InputFile archivo(plano(Contenido).ruta);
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
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations() * plano(Contenido).tamano));
}

void Comprobar(benchmark::State& state) {
    Medir(state, TContenido::rechazos, 1);
}
void LecturaDesnuda(benchmark::State& state) {
    LeerDesnudo(state, TContenido::rechazos);
}
void ComprobarLimpio(benchmark::State& state) {
    Medir(state, TContenido::limpio, 0);
}
void LecturaDesnudaLimpia(benchmark::State& state) {
    LeerDesnudo(state, TContenido::limpio);
}
// Memory, not time: a file of lines near the longest read, detected first; each field is
// longer than the loader takes.
void ComprobarLineasLargas(benchmark::State& state) {
    Medir(state, TContenido::lineasLargas, 1);
}

BENCHMARK(Comprobar)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LecturaDesnuda)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ComprobarLimpio)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LecturaDesnudaLimpia)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ComprobarLineasLargas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return runWithRatios(
        argc, argv,
        {{"Comprobar", "LecturaDesnuda", 2.0}, {"ComprobarLimpio", "LecturaDesnudaLimpia", 1.5}});
}
