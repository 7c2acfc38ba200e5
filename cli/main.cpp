#include "cli/LineaOrdenes.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    try {
        return EjecutarLineaOrdenes(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr);
    } catch (const std::exception& Error) {
        std::cerr << "lindqual-cli: " << Error.what() << ".\n";
        return 1;
    }
}
