#include "cli/LineaOrdenes.h"
#include "runtime/DynamicLibrary.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    runtime::excludeWorkingDirectoryFromLibrarySearch();
    try {
        return EjecutarLineaOrdenes(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr);
    } catch (const std::exception& Error) {
        std::cerr << "lindqual-cli: " << Error.what() << ".\n";
        return 1;
    }
}
