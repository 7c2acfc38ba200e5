#pragma once

#include "database/LoginPrompt.h"

#include <optional>
#include <string>

// The engine's login on the terminal instead of the dialog: the user name given on the command
// line or configured for the alias, the password from LINDQUAL_PASSWORD_BD or typed unseen.
// A value that is missing with no terminal to ask, or not given at the prompt, is a failure
// saying which and why, not a cancelled login.
class TLoginTerminal : public database::LoginPrompt {
public:
    explicit TLoginTerminal(std::optional<std::string> Usuario) : m_usuario(std::move(Usuario)) {}

    bool prompt(const std::string& alias, database::Credentials& credentials) override;

private:
    std::optional<std::string> m_usuario;
};
