#include "DirectorioTemporal.h"
#include "RatioMain.h"
#include "cli/LineaOrdenes.h"
#include "database/Engine.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Tablas = 1000;
constexpr int Columnas = 20;

std::string nombreTabla(int i) {
    return "TABLA_" + std::to_string(i);
}

// 1,000 tables of 20 columns of every kind in a local SQLite file, and an engine configuration
// naming it as the local database.
struct Esquema {
    Esquema() {
        dir = DirectorioTemporal("clibench");
        base = dir + "/local.sqlite";
        sqlite3* db = nullptr;
        sqlite3_open(base.c_str(), &db);
        std::string sql = "BEGIN;";
        const char* tipos[] = {"INTEGER", "VARCHAR(40)", "DATE", "NUMBER(10,2)", "VARCHAR(4000)"};
        for (int t = 0; t < Tablas; ++t) {
            sql += "CREATE TABLE " + nombreTabla(t) + " (";
            for (int c = 0; c < Columnas; ++c)
                sql += (c ? ", COLUMNA_" : "COLUMNA_") + std::to_string(c) + " " + tipos[c % 5];
            sql += ");";
        }
        sqlite3_exec(db, (sql + "COMMIT;").c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        const std::string config = dir + "/dbengine.ini";
        std::ofstream(config) << "[ENGINE]\nLOCAL DATABASE = " << base << "\n";
        database::Engine::instance().setConfigPath(config);
        setenv("LINDQUAL_PASSWORD", "tiger", 1);
        std::filesystem::create_directory(dir + "/out");
    }
    ~Esquema() {
        database::Engine::instance().shutdown();
        std::filesystem::remove_all(dir);
    }

    std::string dir;
    std::string base;
};

const Esquema& esquema() {
    static const Esquema e;
    return e;
}

// A run of the program: the engine starts, connects and lists the tables each time.
void generarTodas() {
    database::Engine::instance().shutdown();
    std::ostringstream salida, errores;
    const int estado =
        EjecutarLineaOrdenes({"generar", "--todas", "--archivo-plano", "/datos/{tabla}.txt",
                              "--usuario", "SCOTT", "--directorio", esquema().dir + "/out"},
                             salida, errores);
    if (estado != 0)
        throw std::runtime_error(errores.str());
}

void GenerarTodas(benchmark::State& state) {
    esquema();
    for (auto _ : state)
        generarTodas();
}

std::string leer(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A new file each time, as the program makes them: truncating one that holds data makes some
// file systems flush it first.
void escribir(const std::string& ruta, const std::string& bytes) {
    std::remove(ruta.c_str());
    std::FILE* out = std::fopen(ruta.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

void DescribirYEscribir(benchmark::State& state) {
    const Esquema& e = esquema();
    generarTodas();
    std::vector<std::string> rutas, contenidos;
    for (int t = 0; t < Tablas; ++t) {
        for (const char* extension : {".ctl", ".sh"}) {
            rutas.push_back(e.dir + "/out/" + nombreTabla(t) + extension);
            contenidos.push_back(leer(rutas.back()));
        }
    }
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(e.base.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (int t = 0; t < Tablas; ++t) {
            const std::string sql = "SELECT *\nFROM " + nombreTabla(t) + "\nWHERE 1=0";
            sqlite3_stmt* consulta = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &consulta, nullptr);
            sqlite3_step(consulta);
            for (int c = 0; c < sqlite3_column_count(consulta); ++c) {
                benchmark::DoNotOptimize(sqlite3_column_name(consulta, c));
                benchmark::DoNotOptimize(sqlite3_column_decltype(consulta, c));
            }
            sqlite3_finalize(consulta);
            for (int f = 0; f < 2; ++f)
                escribir(rutas[2 * t + f], contenidos[2 * t + f]);
        }
        sqlite3_close(db);
    }
}

BENCHMARK(GenerarTodas)->Unit(benchmark::kMillisecond);
BENCHMARK(DescribirYEscribir)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWithRatio(argc, argv, {"GenerarTodas"}, "DescribirYEscribir", 1.3);
}
