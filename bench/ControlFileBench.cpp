#include "RatioMain.h"
#include "generation/ArchivoControl.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

TTablaCarga tabla() {
    TTablaCarga t{"ANCHA", {}};
    for (int i = 0; i < 1000; ++i)
        t.Columnas.push_back(
            {"COLUMNA_" + std::to_string(i),
             i % 3 ? database::FieldType::ftString : database::FieldType::ftDateTime});
    return t;
}

TDatosGeneracion datos() {
    TDatosGeneracion d;
    d.ArchivoControl = "/tmp/lindqual-bench-" + std::to_string(getpid()) + ".ctl";
    d.ArchivoPlano = "/datos/emple.txt";
    d.FormatoFecha = "DD/MM/YYYY";
    return d;
}

void EscribirArchivoControl1000(benchmark::State& state) {
    const auto d = datos();
    const auto t = tabla();
    for (auto _ : state)
        EscribirArchivoControl(d, t);
    std::remove(d.ArchivoControl.c_str());
}

void FwriteSameBytes(benchmark::State& state) {
    const auto d = datos();
    EscribirArchivoControl(d, tabla());
    std::string bytes;
    if (std::FILE* in = std::fopen(d.ArchivoControl.c_str(), "rb")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            bytes.append(buffer, n);
        std::fclose(in);
    }
    for (auto _ : state) {
        std::FILE* out = std::fopen(d.ArchivoControl.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    std::remove(d.ArchivoControl.c_str());
}

BENCHMARK(EscribirArchivoControl1000);
BENCHMARK(FwriteSameBytes);

} // namespace

int main(int argc, char** argv) {
    return runWithRatio(argc, argv, {"EscribirArchivoControl1000"}, "FwriteSameBytes", 3.0);
}
