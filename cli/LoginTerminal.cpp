#include "cli/LoginTerminal.h"

#include "runtime/Terminal.h"

#include <cstdlib>

bool TLoginTerminal::prompt(const std::string& alias, database::Credentials& credentials) {
    if (m_usuario)
        credentials.user = *m_usuario;
    if (credentials.user.empty()) {
        const auto Usuario = runtime::readLine("Usuario de la base de datos " + alias + ": ");
        if (!Usuario)
            return false;
        credentials.user = *Usuario;
    }
    if (const char* Password = std::getenv("LINDQUAL_PASSWORD_BD")) {
        credentials.password = Password;
        return true;
    }
    const auto Password =
        runtime::readHiddenLine("Password de " + credentials.user + " en " + alias + ": ");
    if (!Password)
        return false;
    credentials.password = *Password;
    return true;
}
