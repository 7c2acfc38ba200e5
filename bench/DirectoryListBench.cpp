// Opening a directory with 10,000 subdirectories in the directory list, against the bare work:
// reading the names and sorting them in reading order.
#include "RatioMain.h"
#include "runtime/Directories.h"
#include "ui/DirectoryList.h"
#include "ui/ReadingOrder.h"

#include <QApplication>

#include <filesystem>
#include <string>

namespace {

const std::string directory =
    (std::filesystem::temp_directory_path() / "lindqual-directorylist-bench").string();

void createDirectories() {
    for (int i = 0; i < 10000; ++i) {
        // Mixed case and an order unlike the one of creation, as real names come.
        const int n = (i * 7919) % 10000;
        std::filesystem::create_directories(directory + (n % 2 ? "/Carpeta_" : "/carpeta_") +
                                            std::to_string(n));
    }
}

void OpenDirectoryList10k(benchmark::State& state) {
    ui::DirectoryList list;
    list.setGeometry(10, 30, 181, 156);
    list.show();
    const QString path = QString::fromStdString(directory);
    for (auto _ : state) {
        list.setDirectory(path);
        list.repaint();
    }
    state.counters["lines"] = list.model()->rowCount();
}

void ReadAndSort10k(benchmark::State& state) {
    for (auto _ : state) {
        QStringList names;
        for (const auto& name : runtime::subdirectories(directory))
            names.append(QString::fromLocal8Bit(name));
        ui::sortForReading(names);
        benchmark::DoNotOptimize(names.data());
    }
}

BENCHMARK(OpenDirectoryList10k)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSort10k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    createDirectories();
    return runWithRatio(argc, argv, {"OpenDirectoryList10k"}, "ReadAndSort10k", 2.0);
}
