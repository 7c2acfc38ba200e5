#pragma once

#include "database/Field.h"

#include <cstddef>
#include <string>

// The inputs of one generation run, as the main window reads them at "Generar".
struct TDatosGeneracion {
    std::string Alias;
    std::string Tabla;
    std::string ArchivoPlano;
    std::string ArchivoControl;
    int Terminador = 0; // 0 ";", 1 ",", 2 blank, 3 TAB
    bool IncluirOptionally = true;
    std::string FormatoFecha;
    std::string Ejecutable;
    std::string Servidor;
    std::string Usuario;
    std::string Password;
    std::string DirectorioBatch;
};

// One column of the described table.
struct TColumnaCarga {
    std::string Nombre; // as the control file writes it, quoted where Oracle needs it
    database::FieldType Tipo = database::FieldType::ftUnknown;
    std::size_t Longitud = 0; // a character column's largest value in bytes; 0 when not known
};
