#include "flatfile/Cantidad.h"

std::string Cantidad(std::uintmax_t N) {
    std::string Cifras = std::to_string(N);
    for (std::size_t i = Cifras.size(); i > 3; i -= 3)
        Cifras.insert(i - 3, ".");
    return Cifras;
}

std::string Plural(std::uintmax_t N, const char* Singular, const char* Plural) {
    return Cantidad(N) + " " + (N == 1 ? Singular : Plural);
}
