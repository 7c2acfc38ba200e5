#pragma once

#include "database/Config.h"
#include "database/Connection.h"
#include "database/LoginPrompt.h"

#include <memory>
#include <string>
#include <vector>

namespace database {

// What a name given to Driver::loaderName stands for.
enum class NameKind { table, column };

class Driver {
public:
    virtual ~Driver() = default;

    // Whether connecting asks the login prompt first.
    virtual bool needsLogin() const = 0;

    // `alias` is the alias's section; for the empty alias name it is an empty section.
    virtual std::unique_ptr<Connection> connect(const ConfigSection& alias,
                                                const Credentials& credentials) = 0;

    // `name` as this driver's SQL must write it to mean that table and nothing else: unchanged
    // when it is a plain identifier, quoted otherwise.
    virtual std::string tableReference(const std::string& name) const = 0;

    // A listed table or a described column as a SQL*Loader control file must write it to reach
    // the Oracle object of that name: bare when an unquoted Oracle identifier spells it, otherwise
    // in double quotes.
    virtual std::string loaderName(const std::string& name, NameKind kind) const = 0;
};

} // namespace database
