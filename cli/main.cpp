#include "cli/LineaOrdenes.h"
#include "runtime/Console.h"
#include "runtime/DynamicLibrary.h"

#include <exception>
#include <ostream>

int main(int argc, char** argv) {
    runtime::excludeWorkingDirectoryFromLibrarySearch();
    // Through the host's console writer, so that a Windows console shows the accents.
    runtime::ConsoleBuffer SalidaConsola(runtime::StandardStream::output);
    runtime::ConsoleBuffer ErroresConsola(runtime::StandardStream::error);
    std::ostream Salida(&SalidaConsola);
    std::ostream Errores(&ErroresConsola);
    try {
        return EjecutarLineaOrdenes(std::vector<std::string>(argv + 1, argv + argc), Salida,
                                    Errores);
    } catch (const std::exception& Error) {
        Errores << "lindqual-cli: " << Error.what() << "\n";
        return 1;
    }
}
