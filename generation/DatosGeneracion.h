#pragma once

#include "database/Field.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

// One field terminator choice, at its index of TDatosGeneracion::Terminador.
struct TTerminador {
    const char* Titulo;   // the window's radio button
    const char* Opcion;   // the command line's value
    const char* Caracter; // what the control file writes
};

// In the order of the window's radio group, which the command line follows.
inline constexpr TTerminador Terminadores[] = {
    {"Punto y coma", "punto-y-coma", ";"},
    {"Coma", "coma", ","},
    {"Espacio", "espacio", " "},
    {"Tabulador", "tabulador", "\t"},
};

// The choices only the command line offers, at the indexes after the window's.
inline constexpr TTerminador TerminadoresDeLaOrden[] = {
    {"Barra vertical", "barra", "|"},
};

// The terminator choice at `Indice`, the window's or the command line's; nothing outside them.
inline const TTerminador* TerminadorDe(int Indice) {
    constexpr int Ventana = static_cast<int>(std::size(Terminadores));
    constexpr int Todos = Ventana + static_cast<int>(std::size(TerminadoresDeLaOrden));
    if (Indice < 0 || Indice >= Todos)
        return nullptr;
    return Indice < Ventana ? &Terminadores[Indice] : &TerminadoresDeLaOrden[Indice - Ventana];
}

// The loaders the batch file can run, the first chosen at the start.
inline constexpr const char* Ejecutables[] = {"sqlldr", "sqlldr73"};

// The inputs of one generation run, as the main window reads them at "Generar". The initial
// values are what the window shows at its start and what the command line takes when not told.
struct TDatosGeneracion {
    std::string Alias;
    std::string Tabla;
    std::string ArchivoPlano;
    std::string ArchivoControl;
    int Terminador = 0;
    bool IncluirOptionally = true;
    std::string FormatoFecha = "DD MM YYYY";
    std::string Ejecutable = Ejecutables[0];
    std::string Servidor = "ORCL";
    std::string Usuario;
    std::string Password;
    std::string DirectorioBatch;
};

// A column the control file gives a date mask.
inline bool EsFecha(database::FieldType Tipo) {
    return Tipo == database::FieldType::ftDate || Tipo == database::FieldType::ftDateTime;
}

// A column whose data is a number.
inline bool EsNumero(database::FieldType Tipo) {
    return Tipo == database::FieldType::ftInteger || Tipo == database::FieldType::ftFloat ||
           Tipo == database::FieldType::ftBCD;
}

// One column of the described table.
struct TColumnaCarga {
    std::string Nombre; // as the control file writes it, quoted where Oracle needs it
    database::FieldType Tipo = database::FieldType::ftUnknown;
    std::size_t Longitud = 0; // a character column's largest value in bytes; 0 when not known
    std::string NombreDescrito = {}; // as the database reports it, which the options name
    bool Timestamp = false;          // an Oracle TIMESTAMP, with or without time zone
    int Precision = 0; // a number column's declared digits; 0 for no fixed precision
    int Escala = 0;    // of them, those after the decimal point
    database::TimeZone Zona = database::TimeZone::none;
};

// The described table: its name as the control file writes it and its columns in their order,
// and the names of those left out.
struct TTablaCarga {
    std::string Nombre;
    std::vector<TColumnaCarga> Columnas;
    std::vector<std::string> Omitidas = {}; // columns of types the loader cannot be given
};
