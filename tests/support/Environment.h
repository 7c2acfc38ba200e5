#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets an environment variable (or removes it, for null) for the scope's duration.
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
        _putenv_s(m_name, value ? value : "");
#else
        value ? setenv(m_name, value, 1) : unsetenv(m_name);
#endif
    }

    const char* m_name;
    std::optional<std::string> m_old;
};
