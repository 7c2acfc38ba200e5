#pragma once

#include "generation/DatosGeneracion.h"

#include <exception>
#include <functional>
#include <string>

// A run's inputs that pass every check, both files going to `dir`.
inline TDatosGeneracion datosCompletos(const std::string& dir) {
    TDatosGeneracion d;
    d.Alias = "";
    d.Tabla = "EMPLEADOS";
    d.ArchivoPlano = "/datos/emple.txt";
    d.ArchivoControl = dir + "/EMPLEADOS.ctl";
    d.FormatoFecha = "DD/MM/YYYY";
    d.Ejecutable = "sqlldr";
    d.Servidor = "ORCL";
    d.Usuario = "SCOTT";
    d.Password = "tiger";
    d.DirectorioBatch = dir;
    return d;
}

// The message of what `accion` raises, or "sin error".
inline std::string mensajeDe(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "sin error";
}
