#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (or removes it, for null) for the scope's duration, then gives it
// back its value or its absence.
class Environment {
public:
    Environment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~Environment() { set(m_old ? m_old->c_str() : nullptr); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    void set(const char* value) const {
#ifdef _WIN32
        // mingw has no setenv; an empty value removes the variable.
        _putenv_s(m_name.c_str(), value ? value : "");
#else
        value ? setenv(m_name.c_str(), value, 1) : unsetenv(m_name.c_str());
#endif
    }

    std::string m_name;
    std::optional<std::string> m_old;
};
