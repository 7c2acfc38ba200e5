#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One JSON object written member by member, for the output a script reads.
class TObjetoJson {
public:
    TObjetoJson& Texto(std::string_view Nombre, std::string_view Valor);
    TObjetoJson& Numero(std::string_view Nombre, std::uintmax_t Valor);
    TObjetoJson& Logico(std::string_view Nombre, bool Valor);
    // `Json` written as it is: an object or a list made by this class.
    TObjetoJson& Crudo(std::string_view Nombre, const std::string& Json);

    std::string Cerrado() const { return m_texto + "}"; }

private:
    TObjetoJson& Miembro(std::string_view Nombre, const std::string& Valor);
    std::string m_texto = "{";
};

// `Texto` as a JSON string, in quotes; a control character as \u00XX.
std::string CadenaJson(std::string_view Texto);
