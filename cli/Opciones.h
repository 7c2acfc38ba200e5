#pragma once

#include "generation/DatosGeneracion.h"
#include "generation/DecisionCarga.h"
#include "generation/OpcionesControl.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What the command line was asked to do.
enum class TOrden { generar, comprobar, ayuda, version };

// The load options of generar: what the control file and the script are told beyond the
// window's inputs, and whether the flat file is read first to choose them.
struct TOpcionesCarga {
    TOpcionesControl Control;
    bool Detectar = false;
    // Where the file does not settle a choice, its best guess is taken instead of writing nothing.
    bool AceptarConjetura = false;
    // The lines --detectar reads; nothing for the whole file.
    std::optional<std::uintmax_t> LineasDeteccion = 10000;
    // The choices the command line gave, which a detected one never overrides.
    TEleccionesDadas Dadas;
};

struct TOpciones {
    TOrden Orden = TOrden::ayuda;
    // The order whose help was asked for; the whole help when none.
    std::optional<TOrden> AyudaDe;
    // What the options give of a run, the window's start values otherwise; ArchivoPlano may hold
    // {tabla}, and the table, the two paths and the password are filled for each table.
    TDatosGeneracion Datos;
    std::vector<std::string> Tablas;
    bool Todas = false;
    std::optional<std::string> Esquema;    // with --todas: another owner's tables
    std::optional<std::string> Directorio; // the working directory when not given
    bool CrearDirectorio = false;
    std::optional<std::string> UsuarioBd;
    std::optional<std::uintmax_t> Lineas; // the whole file when not given or with "todas"
    bool Silencio = false;
    bool Json = false;
    std::optional<std::string> Control; // comprobar: the control file to read the file by
    TOpcionesCarga Carga;
};

// A command line that cannot be run as written; exit status 2.
class ErrorDeUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One option of the table the reader and the help both go by.
struct TOpcion {
    const char* Nombre;
    std::string Valor; // what the help writes for its value; empty for a switch
    bool Generar;
    bool Comprobar;
    std::string Descripcion;
    std::function<void(TOpciones&, const std::string&)> Aplicar;
    bool Repetible = false;
};

// Every option, in the order the help lists them.
const std::vector<TOpcion>& TablaDeOpciones();

// The order and its options from the arguments after the program name.
TOpciones LeerOpciones(const std::vector<std::string>& Argumentos);

// Every order and option with its default, as --help shows it; only one order's with `Orden`.
std::string TextoAyuda(std::optional<TOrden> Orden = std::nullopt);

// "lindqual-cli VERSION", as --version shows it.
std::string TextoVersion();
