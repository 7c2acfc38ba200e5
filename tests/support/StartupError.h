#pragma once

#include "database/Config.h"
#include "database/DatabaseError.h"

#include <string>

// The engine's start-up error for the configuration at `path`, or "no error".
inline std::string startupErrorOf(const std::string& path) {
    try {
        database::Config::load(path);
    } catch (const database::DatabaseError& e) {
        return e.what();
    }
    return "no error";
}
