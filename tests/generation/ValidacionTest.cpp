#include "generation/Validacion.h"
#include "support/DatosCompletos.h"

#include <gtest/gtest.h>

TEST(ValidarDatos, ChecksInOrderWithTheirMessages) {
    TDatosGeneracion vacio;
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(vacio); }), "Archivo Plano Inválido");

    const std::string plano =
        "Archivo Plano Inválido: su ruta no puede llevar comillas dobles ni saltos de línea";
    const std::string mascara =
        "Formato de fecha no válido: no puede llevar comillas dobles ni saltos de línea";
    struct Caso {
        std::function<void(TDatosGeneracion&)> cambio;
        std::string mensaje;
    };
    const Caso casos[] = {
        {[](auto& d) { d.ArchivoPlano = " \t"; }, "Archivo Plano Inválido"},
        {[](auto& d) { d.FormatoFecha = "   "; }, "Formato de fecha no válido"},
        {[](auto& d) { d.Tabla = ""; }, "Debe seleccionar una tabla"},
        // The control file writes these two between double quotes, each on one line.
        {[](auto& d) { d.ArchivoPlano = "/datos/\"emple\".txt"; }, plano},
        {[](auto& d) { d.ArchivoPlano = "/datos/emple.txt\nBADFILE x"; }, plano},
        {[](auto& d) { d.ArchivoPlano = "/datos/emple.txt\r"; }, plano},
        {[](auto& d) { d.FormatoFecha = "DD\"/MM/YYYY"; }, mascara},
        {[](auto& d) { d.FormatoFecha = "DD/MM\n/YYYY"; }, mascara},
        {[](auto& d) {
             d.ArchivoPlano = "/a\"b";
             d.FormatoFecha = " ";
         },
         plano},
        {[](auto& d) {
             d.FormatoFecha = "D\rD";
             d.Tabla = "";
         },
         mascara},
        {[](auto& d) { d.ArchivoControl = " "; }, "Archivo de Control no válido"},
        {[](auto& d) { d.Servidor = ""; }, "Servidor no válido"},
        {[](auto& d) { d.Usuario = ""; }, "Usuario no válido"},
        {[](auto& d) { d.Password = ""; }, "Password no válido"},
        // A pasted value keeps its line breaks, which would end the script's command line.
        {[](auto& d) { d.Servidor = "orcl\r\ndel /q *"; }, "Servidor no válido"},
        {[](auto& d) { d.Usuario = "scott\n"; }, "Usuario no válido"},
        {[](auto& d) { d.Password = "tiger\rrm -rf ~"; }, "Password no válido"},
        {[](auto& d) { d.Password = "ti\tger"; }, "Password no válido"},
        {[](auto& d) { d.Usuario = "sc\x7fott"; }, "Usuario no válido"},
        {[](auto& d) {
             d.Usuario = "\x1b";
             d.Password = "\n";
         },
         "Usuario no válido"},
        {[](auto& d) {
             d.Servidor = " ";
             d.Usuario = " ";
             d.Password = " ";
         },
         "sin error"},
        {[](auto& d) {
             d.FormatoFecha = "\x01"
                              "D\x1f";
         },
         "sin error"},
        {[](auto& d) {
             d.Tabla = "";
             d.Password = "";
         },
         "Debe seleccionar una tabla"},
        // Utilities, "Backslash Escape Character": a backslash before the closing quote may be
        // read as an escaped quote; one anywhere else, as in every Windows path, stays.
        {[](auto& d) { d.ArchivoPlano = "C:\\DATOS\\"; },
         "Archivo Plano Inválido: su ruta no puede acabar en una barra invertida"},
        {[](auto& d) { d.ArchivoPlano = "C:\\DATOS\\EMPLE.TXT"; }, "sin error"},
        {[](auto& d) { d.FormatoFecha = "DD/MM/YYYY\\"; },
         "Formato de fecha no válido: no puede acabar en una barra invertida"},
        {[](auto& d) { d.FormatoFecha = "DD\\MM\\YYYY"; }, "sin error"},
        // OCI-28212: the double quote is the password's own delimiter, which no password holds.
        {[](auto& d) { d.Password = "ti\"ger"; },
         "Password no válido: el cargador no lee una password con comillas dobles en su línea "
         "de órdenes (--pedir-password o --cartera no la escriben en el guion)"},
        {[](auto& d) { d.Password = "p@ss/w 'x'"; }, "sin error"},
    };
    for (const auto& c : casos) {
        auto datos = datosCompletos("/tmp");
        c.cambio(datos);
        EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos); }), c.mensaje);
    }
}

TEST(ComprobarNombreTabla, RefusesNamesThatLeaveTheDirectory) {
    const std::pair<const char*, bool> posix[] = {
        {"EMPLEADOS", true}, {"A.B", true}, {"Año", true}, {"..x", true},   {"../x", false},
        {"a/b", false},      {"..", false}, {".", false},  {"a\nb", false}, {"a\x7f", false},
    };
    for (const auto& [nombre, valido] : posix)
        EXPECT_EQ(mensajeDe([&] { ComprobarNombreTabla(nombre, runtime::HostProfile::posix()); }) ==
                      "sin error",
                  valido)
            << nombre;
    for (const char* nombre : {"a\\b", "C:x", "a*b", "a?b", "a|b", "a\"b", "a<b"})
        EXPECT_EQ(mensajeDe([&] { ComprobarNombreTabla(nombre, runtime::HostProfile::windows()); }),
                  std::string("El nombre de la tabla ") + nombre +
                      " no sirve como nombre de archivo");
}
