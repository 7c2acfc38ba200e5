#include "app/Arranque.h"
#include "runtime/Console.h"
#include "runtime/DynamicLibrary.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const Ayuda =
    "Uso: lindqual [--help | --version]\n"
    "\n"
    "Abre la ventana de Lindqual: se elige un alias, una tabla, el archivo plano y cómo está\n"
    "escrito, y Lindqual escribe el archivo de control de SQL*Loader y el guion que ejecuta el\n"
    "cargador. lindqual-cli hace lo mismo sin ventana (lindqual-cli --help).\n"
    "\n"
    "  --help      esta ayuda\n"
    "  --version   la versión del programa\n";

// What Qt says while it looks for a display, held back: when none can be opened the user reads
// one line of ours instead of Qt's abort, and when one opens Qt's words are passed on as they were.
std::vector<std::pair<QtMsgType, std::string>> AvisosDelArranque;
QtMessageHandler ManejadorAnterior = nullptr;

void RetenerAvisos(QtMsgType Tipo, const QMessageLogContext&, const QString& Texto) {
    if (Tipo == QtFatalMsg) {
        runtime::writeStandard(runtime::StandardStream::error,
                               "lindqual: no se puede abrir la ventana: no hay pantalla a la que "
                               "conectarse (DISPLAY o WAYLAND_DISPLAY); sin ventana, use "
                               "lindqual-cli\n");
        std::_Exit(1);
    }
    AvisosDelArranque.emplace_back(Tipo, Texto.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            runtime::writeStandard(runtime::StandardStream::output, Ayuda);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            runtime::writeStandard(runtime::StandardStream::output,
                                   std::string("lindqual ") + LINDQUAL_VERSION + "\n");
            return 0;
        }
    }
    runtime::excludeWorkingDirectoryFromLibrarySearch();
    ManejadorAnterior = qInstallMessageHandler(RetenerAvisos);
    QApplication app(argc, argv);
    qInstallMessageHandler(ManejadorAnterior);
    for (const auto& [Tipo, Texto] : AvisosDelArranque)
        qt_message_output(Tipo, QMessageLogContext(), QString::fromStdString(Texto));
    AvisosDelArranque.clear();
    return EjecutarLindqual();
}
