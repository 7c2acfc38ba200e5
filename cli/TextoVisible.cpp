#include "cli/TextoVisible.h"

namespace {

std::string Escapado(unsigned char c) {
    static const char Cifras[] = "0123456789abcdef";
    return {'\\', 'x', Cifras[c >> 4], Cifras[c & 15]};
}

} // namespace

std::string Visible(const std::string& Texto) {
    std::string Resultado;
    Resultado.reserve(Texto.size());
    for (std::size_t i = 0; i < Texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(Texto[i]);
        // C1 controls too: in UTF-8 they are C2 80 to C2 9F, and terminals act on them.
        const bool C1 = c == 0xC2 && i + 1 < Texto.size() &&
                        static_cast<unsigned char>(Texto[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(Texto[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F) {
            Resultado += Escapado(c);
        } else if (C1) {
            Resultado += Escapado(c) + Escapado(static_cast<unsigned char>(Texto[++i]));
        } else {
            Resultado += static_cast<char>(c);
        }
    }
    return Resultado;
}
