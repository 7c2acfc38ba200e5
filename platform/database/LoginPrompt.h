#pragma once

#include <string>

namespace database {

struct Credentials {
    std::string user;
    std::string password;
};

// Asks the person for a login before the engine connects to an alias that needs one. The UI
// provides the real dialog; the engine only knows this interface.
class LoginPrompt {
public:
    virtual ~LoginPrompt() = default;

    // `credentials` arrives with the configured user name; false means the person cancelled.
    virtual bool prompt(const std::string& alias, Credentials& credentials) = 0;
};

} // namespace database
