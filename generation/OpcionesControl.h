#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

// How the loader puts the rows into the table.
enum class TMetodoCarga { insert, append, replace, truncate };

struct TMetodo {
    const char* Opcion;  // the command line's value
    const char* Palabra; // what the control file writes after the table
};

// At the index of each TMetodoCarga.
inline constexpr TMetodo Metodos[] = {
    {"insert", "INSERT"},
    {"append", "APPEND"},
    {"replace", "REPLACE"},
    {"truncate", "TRUNCATE"},
};

// How the script logs the loader in.
enum class TLoginCargador {
    password, // USER/PASSWORD@SERVER
    pedir,    // USER@SERVER: the loader asks the password itself
    cartera,  // /@SERVER: a secure external password store holds the login
};

// What the loader is told beyond a run's inputs: clauses of the control file and, at the end, the
// script's own arguments. The initial values write the files the window writes, which passes
// none. Columns are named as the database reports them.
struct TOpcionesControl {
    std::size_t Saltar = 0; // OPTIONS (SKIP=n) when above 0: header lines
    std::string JuegoCaracteres;
    bool FinDeRegistroCrLf = false;
    std::string ArchivoMalo;
    std::string ArchivoDescartes;
    TMetodoCarga Metodo = TMetodoCarga::append;
    bool TrailingNullcols = false;
    std::map<std::string, std::string> FormatosColumna; // a date column's own mask
    std::string FormatoTimestamp; // TIMESTAMP columns' clause and mask when not empty
    // TIMESTAMP columns read by a TIMESTAMP clause with their own mask, FormatoTimestamp or not.
    std::set<std::string> ColumnasTimestamp;
    bool ComaDecimal = false; // every number column
    std::set<std::string> ColumnasComaDecimal;
    std::set<std::string> ColumnasMillaresComa; // commas between thousands, a decimal point
    std::size_t LongitudLob = 0;                // CHAR(n) on CLOB and NCLOB columns when above 0

    std::size_t Errores = 32000;
    TLoginCargador Login = TLoginCargador::password;
};
