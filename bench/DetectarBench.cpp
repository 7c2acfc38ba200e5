#include "DirectorioTemporal.h"
#include "RatioMain.h"
#include "cli/LineaOrdenes.h"
#include "database/Engine.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// The most lines comprobar reads in one run: the flat file holds as many, of 100 bytes each.
constexpr int Lineas = 1000000;

// A 100 MB flat file of Spanish data (decimal commas, day-first dates) and a local table
// of its five columns.
struct Plano {
    Plano() {
        dir = DirectorioTemporal("detectarbench");
        const std::string base = dir + "/local.sqlite";
        sqlite3* db = nullptr;
        sqlite3_open(base.c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE VARCHAR(40),"
                     " IMPORTE NUMERIC(12,2), ALTA DATE, NOTAS VARCHAR(40));",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        const std::string config = dir + "/dbengine.ini";
        std::ofstream(config) << "[ENGINE]\nLOCAL DATABASE = " << base << "\n";
        database::Engine::instance().setConfigPath(config);
        setenv("LINDQUAL_PASSWORD", "tiger", 1);

        ruta = dir + "/emple.csv";
        std::FILE* out = std::fopen(ruta.c_str(), "wb");
        char linea[128];
        for (int i = 0; i < Lineas; ++i) {
            // 100 bytes with the LF.
            const int n =
                std::snprintf(linea, sizeof linea,
                              "%07d;Nombre Apellido Apellido %06d;%7d,%02d;%02d/%02d/%04d "
                              "%02d:%02d;Notas del registro %012d\n",
                              i, i % 1000000, i % 9999999, i % 100, 1 + i % 28, 1 + i % 12,
                              1990 + i % 35, i % 24, i % 60, i);
            std::fwrite(linea, 1, static_cast<std::size_t>(n), out);
        }
        std::fclose(out);
        bytes = std::filesystem::file_size(ruta);
    }
    ~Plano() {
        database::Engine::instance().shutdown();
        std::filesystem::remove_all(dir);
    }

    std::string dir;
    std::string ruta;
    std::uintmax_t bytes = 0;
};

const Plano& plano() {
    static const Plano p;
    return p;
}

void ejecutar(const std::vector<std::string>& argumentos) {
    std::ostringstream salida, errores;
    if (EjecutarLineaOrdenes(argumentos, salida, errores) == 2 || !errores.str().empty())
        throw std::runtime_error(errores.str());
}

void GenerarDetectar(benchmark::State& state) {
    const Plano& p = plano();
    for (auto _ : state)
        ejecutar({"generar", "--tabla", "EMPLEADOS", "--archivo-plano", p.ruta, "--usuario",
                  "SCOTT", "--directorio", p.dir, "--detectar", "--silencio", "--lineas", "todas"});
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.bytes));
}

void ComprobarLectura(benchmark::State& state) {
    const Plano& p = plano();
    for (auto _ : state)
        ejecutar({"comprobar", "--tabla", "EMPLEADOS", "--archivo-plano", p.ruta, "--lineas",
                  std::to_string(Lineas)});
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * p.bytes));
}

BENCHMARK(GenerarDetectar)->Unit(benchmark::kMillisecond);
BENCHMARK(ComprobarLectura)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWithRatio(argc, argv, {"GenerarDetectar"}, "ComprobarLectura", 2.0);
}
