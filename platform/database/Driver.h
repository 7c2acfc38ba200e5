#pragma once

#include "database/Config.h"
#include "database/Connection.h"
#include "database/LoginPrompt.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace database {

// `name` as SQL quotes an identifier: in double quotes, an inner one doubled.
inline std::string quotedIdentifier(std::string_view name) {
    std::string text = "\"";
    for (char c : name) {
        text += c;
        if (c == '"')
            text += '"';
    }
    return text + '"';
}

class Driver {
public:
    virtual ~Driver() = default;

    // Whether connecting asks the login prompt first.
    virtual bool needsLogin() const = 0;

    // Readies what a connection needs before the login is asked for, so that a client library
    // that cannot load fails before anyone types a password for it.
    virtual void prepare() {}

    // `alias` is the alias's section; for the empty alias name it is an empty section.
    virtual std::unique_ptr<Connection> connect(const ConfigSection& alias,
                                                const Credentials& credentials) = 0;

    // `name` as this driver's SQL must write it to mean that table and nothing else: unchanged
    // when it is a plain identifier, quoted otherwise.
    virtual std::string tableReference(const std::string& name) const = 0;

    // Whether the database's table and column names ignore case, as unquoted Oracle names do;
    // otherwise a name is spelt exactly, as the Oracle dictionary lists it.
    virtual bool namesIgnoreCase() const = 0;
};

} // namespace database
