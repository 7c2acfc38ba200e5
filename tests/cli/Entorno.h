#pragma once

#include <cstdlib>
#include <string>

// Sets an environment variable for the lifetime of the guard, then removes it.
class VariableDeEntorno {
public:
    VariableDeEntorno(std::string nombre, const std::string& valor) : m_nombre(std::move(nombre)) {
#ifdef _WIN32
        _putenv_s(m_nombre.c_str(), valor.c_str());
#else
        setenv(m_nombre.c_str(), valor.c_str(), 1);
#endif
    }
    ~VariableDeEntorno() {
#ifdef _WIN32
        _putenv_s(m_nombre.c_str(), "");
#else
        unsetenv(m_nombre.c_str());
#endif
    }
    VariableDeEntorno(const VariableDeEntorno&) = delete;
    VariableDeEntorno& operator=(const VariableDeEntorno&) = delete;

private:
    std::string m_nombre;
};
