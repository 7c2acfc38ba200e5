// Refilling the main window's table list with 100,000 table names from the local database,
// against the bare work: the same query into a std::vector and std::sort. The first measures the
// refill at a keystroke in the alias box (the same names again), the second a list of new names.
#include "RatioMain.h"
#include "catalogue/DtLindqual.h"
#include "database/Engine.h"
#include "forms/ULindqual.h"

#include <QApplication>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string directory =
    (std::filesystem::temp_directory_path() / "lindqual-tablelist-bench").string();
const std::string databasePath = directory + "/local.sqlite";

// 100,000 CREATE TABLE statements would take SQLite minutes (each one scans the schema), so the
// fixture writes the schema rows directly; every table shares the first one's storage, which is
// enough for a listing.
void createDatabase() {
    std::filesystem::create_directories(directory);
    if (std::filesystem::exists(databasePath))
        return;
    sqlite3* db = nullptr;
    sqlite3_open(databasePath.c_str(), &db);
    std::string sql = "CREATE TABLE T0 (A INT); PRAGMA writable_schema = ON; BEGIN;";
    for (int i = 1; i < 100000; ++i) {
        const std::string name =
            "T" + std::to_string((i * 7919) % 100000) + "_" + std::to_string(i);
        sql += "INSERT INTO sqlite_master VALUES ('table', '" + name + "', '" + name +
               "', (SELECT rootpage FROM sqlite_master WHERE name = 'T0'), 'CREATE TABLE " + name +
               " (A INT)');";
    }
    sql += "COMMIT;";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void CargarTablas100k(benchmark::State& state) {
    DtmLindqual->CargarTablas(); // connects once, as the program does; later listings reuse it
    for (auto _ : state)
        DtmLindqual->CargarTablas();
    state.counters["tables"] = FrmLindqual->LstBoxTablas->count();
}

// The same refill when the list last held other names, so that every name is collated again.
void CargarTablas100kNuevas(benchmark::State& state) {
    DtmLindqual->CargarTablas();
    for (auto _ : state) {
        state.PauseTiming();
        FrmLindqual->LstBoxTablas->setItems({QStringLiteral("OTRA")});
        state.ResumeTiming();
        DtmLindqual->CargarTablas();
    }
}

// Opened once, as the program keeps its connection: loading 100,000 tables' schema takes seconds.
sqlite3* bareConnection() {
    static sqlite3* const db = [] {
        sqlite3* opened = nullptr;
        sqlite3_open_v2(databasePath.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(opened, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr,
                     nullptr); // loads the schema
        return opened;
    }();
    return db;
}

void VectorAndSort100k(benchmark::State& state) {
    sqlite3* db = bareConnection();
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                           &statement, nullptr);
        std::vector<std::string> names;
        while (sqlite3_step(statement) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.data());
    }
}

BENCHMARK(CargarTablas100k)->Unit(benchmark::kMillisecond);
BENCHMARK(CargarTablas100kNuevas)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorAndSort100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    createDatabase();
    const std::string config = directory + "/dbengine.ini";
    std::ofstream(config) << "[ENGINE]\nLOCAL DATABASE = " << databasePath << "\n";
    database::Engine::instance().setConfigPath(config);
    TDtmLindqual dtm;
    TFrmLindqual frm;
    DtmLindqual = &dtm;
    FrmLindqual = &frm;
    return runWithRatio(argc, argv, {"CargarTablas100k", "CargarTablas100kNuevas"},
                        "VectorAndSort100k", 1.5);
}
