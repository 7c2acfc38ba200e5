#pragma once

#include "cli/ComprobacionPlano.h"
#include "cli/OpcionesCarga.h"
#include "generation/DatosGeneracion.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What the command line was asked to do.
enum class TOrden { generar, comprobar, ayuda };

struct TOpciones {
    TOrden Orden = TOrden::ayuda;
    // What the options give of a run, the window's start values otherwise; ArchivoPlano may hold
    // {tabla}, and the table, the two paths and the password are filled for each table.
    TDatosGeneracion Datos;
    std::vector<std::string> Tablas;
    bool Todas = false;
    std::optional<std::string> Directorio; // the working directory when not given
    std::optional<std::string> UsuarioBd;
    std::size_t Lineas = TLecturaPlano{}.Lineas;
    TOpcionesCarga Carga;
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
