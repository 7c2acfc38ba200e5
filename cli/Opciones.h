#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What the command line was asked to do.
enum class TOrden { generar, comprobar, ayuda };

struct TOpciones {
    TOrden Orden = TOrden::ayuda;
    std::string Alias;
    std::vector<std::string> Tablas;
    bool Todas = false;
    std::string ArchivoPlano;
    int Terminador = 0;
    bool IncluirOptionally = true;
    std::string FormatoFecha = "DD MM YYYY";
    std::optional<std::string> Directorio; // the working directory when not given
    std::string Ejecutable = "sqlldr";
    std::string Servidor = "ORCL";
    std::string Usuario;
    std::optional<std::string> UsuarioBd;
    std::size_t Lineas = 100;
};

// A command line that cannot be run as written; exit status 2.
class ErrorDeUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The order and its options from the arguments after the program name.
TOpciones LeerOpciones(const std::vector<std::string>& Argumentos);

// Every order and option with its default, as --help shows it.
std::string TextoAyuda();
