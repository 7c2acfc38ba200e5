#pragma once

#include "runtime/HostProfile.h"

#include <string>

// `texto` with every LF written as `fin`, as the program writes its files on that host.
inline std::string conFinDeLinea(const std::string& texto,
                                 const std::string& fin = runtime::HostProfile::native().lineEnd) {
    std::string resultado;
    for (char c : texto)
        resultado += c == '\n' ? fin : std::string(1, c);
    return resultado;
}

// The batch file's one line as the host writes it.
inline std::string lineaDeBatch(const std::string& linea) {
    return runtime::HostProfile::native().quietLineStart + conFinDeLinea(linea);
}
