#include "cli/Json.h"

std::string CadenaJson(std::string_view Texto) {
    static const char Cifras[] = "0123456789abcdef";
    std::string Json = "\"";
    for (const char c : Texto) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            Json += '\\';
            Json += c;
        } else if (b < 0x20 || b == 0x7F) {
            Json += "\\u00";
            Json += Cifras[b >> 4];
            Json += Cifras[b & 15];
        } else {
            Json += c;
        }
    }
    return Json + "\"";
}

TObjetoJson& TObjetoJson::Miembro(std::string_view Nombre, const std::string& Valor) {
    if (m_texto.size() > 1)
        m_texto += ",";
    m_texto += CadenaJson(Nombre) + ":" + Valor;
    return *this;
}

TObjetoJson& TObjetoJson::Texto(std::string_view Nombre, std::string_view Valor) {
    return Miembro(Nombre, CadenaJson(Valor));
}

TObjetoJson& TObjetoJson::Numero(std::string_view Nombre, std::uintmax_t Valor) {
    return Miembro(Nombre, std::to_string(Valor));
}

TObjetoJson& TObjetoJson::Logico(std::string_view Nombre, bool Valor) {
    return Miembro(Nombre, Valor ? "true" : "false");
}

TObjetoJson& TObjetoJson::Crudo(std::string_view Nombre, const std::string& Json) {
    return Miembro(Nombre, Json);
}
