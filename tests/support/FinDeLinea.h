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
