#pragma once

#include "database/Field.h"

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
    std::string Nombre;
    database::FieldType Tipo = database::FieldType::ftUnknown;
};
