#include "cli/LoginTerminal.h"

#include "runtime/Terminal.h"

#include <cstdlib>
#include <stdexcept>

namespace {

std::string Pedido(std::optional<std::string> Valor, const std::string& Que,
                   const std::string& DeDonde) {
    if (Valor)
        return *Valor;
    if (!runtime::isTerminal(runtime::StandardStream::input))
        throw std::runtime_error("falta " + Que + ": " + DeDonde +
                                 " y no hay terminal donde preguntar");
    throw std::runtime_error("no se dio " + Que + " en la terminal");
}

} // namespace

bool TLoginTerminal::prompt(const std::string& alias, database::Credentials& credentials) {
    if (m_usuario)
        credentials.user = *m_usuario;
    if (credentials.user.empty())
        credentials.user =
            Pedido(runtime::readLine("Usuario de la base de datos " + alias + ": "), "el usuario",
                   "no se dio --usuario-bd ni el alias tiene USER NAME");
    if (const char* Password = std::getenv("LINDQUAL_PASSWORD_BD")) {
        credentials.password = Password;
        return true;
    }
    credentials.password =
        Pedido(runtime::readHiddenLine("Password de " + credentials.user + " en " + alias + ": "),
               "la password", "LINDQUAL_PASSWORD_BD no está definida");
    return true;
}
