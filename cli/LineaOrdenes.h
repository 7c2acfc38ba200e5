#pragma once

#include <ostream>
#include <string>
#include <vector>

// lindqual-cli with the arguments after the program name: 0 done, 1 a table failed, 2 bad usage.
int EjecutarLineaOrdenes(const std::vector<std::string>& Argumentos, std::ostream& Salida,
                         std::ostream& Errores);
