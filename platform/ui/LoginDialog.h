#pragma once

#include "database/LoginPrompt.h"

namespace ui {

// The engine's "Database Login" dialog, asked before each connection to an alias that needs a
// login: modal, centred on the screen, with the alias name, the user name (prefilled) and the
// password (shown as "*" by the classic style). Each asking shows a fresh dialog, so no password
// outlives it.
class LoginDialog : public database::LoginPrompt {
public:
    bool prompt(const std::string& alias, database::Credentials& credentials) override;
};

} // namespace ui
