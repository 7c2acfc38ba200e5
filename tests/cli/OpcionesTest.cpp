#include "LineaOrdenesFixture.h"

#include <algorithm>

TEST(Opciones, HelpListsEveryOptionWithItsDefault) {
    const TResultado r = ejecutar({"--help"});
    EXPECT_EQ(r.Estado, 0);
    EXPECT_EQ(r.Errores, "");
    for (const char* opcion : {"generar",
                               "comprobar",
                               "--alias NOMBRE",
                               "--tabla NOMBRE",
                               "--todas",
                               "--archivo-plano RUTA",
                               "--terminador punto-y-coma|coma|espacio|tabulador",
                               "--sin-comillas",
                               "--formato-fecha MASCARA",
                               "--directorio DIR",
                               "--ejecutable sqlldr|sqlldr73",
                               "--servidor NOMBRE",
                               "--usuario NOMBRE",
                               "--usuario-bd NOMBRE",
                               "--lineas N",
                               "LINDQUAL_PASSWORD",
                               "LINDQUAL_PASSWORD_BD",
                               "por omisión \"DD MM YYYY\"",
                               "por omisión 100",
                               "por omisión sqlldr",
                               "por omisión punto-y-coma"})
        EXPECT_NE(r.Salida.find(opcion), std::string::npos) << opcion;
    EXPECT_EQ(ejecutar({"generar", "--tabla", "T", "--help"}).Salida, r.Salida);
}

TEST(Opciones, BadUsageIsOneLineAndStatusTwo) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{}, "falta la orden: generar o comprobar"},
        {{"borrar"}, "orden desconocida: borrar"},
        {{"generar"}, "falta --tabla o --todas"},
        {{"comprobar", "--archivo-plano", "x"}, "falta --tabla"},
        {{"generar", "--tabla", "T", "--todas"}, "--tabla y --todas no van juntas"},
        {{"generar", "--tabla", "T", "--password", "x"}, "opción desconocida: --password"},
        {{"generar", "--tabla"}, "--tabla necesita un valor (NOMBRE)"},
        {{"generar", "--tabla", "T", "--terminador", "pipe"},
         "el valor pipe no sirve para --terminador (punto-y-coma|coma|espacio|tabulador)"},
        {{"generar", "--tabla", "T", "--ejecutable=sqlplus"},
         "el valor sqlplus no sirve para --ejecutable (sqlldr|sqlldr73)"},
        {{"generar", "--tabla", "T", "--lineas", "5"}, "--lineas no sirve con generar"},
        {{"comprobar", "--todas"}, "--todas no sirve con comprobar"},
        {{"comprobar", "--tabla", "T", "--lineas", "0"},
         "--lineas necesita un número entre 1 y 1000000"},
        {{"comprobar", "--tabla", "T", "--lineas", "99999999999999999999"},
         "--lineas necesita un número entre 1 y 1000000"},
        {{"generar", "--tabla", "T", "--alias", "A", "--alias", "B"},
         "--alias se dio más de una vez"},
        {{"generar", "--tabla", "T", "--sin-comillas=no"}, "--sin-comillas no lleva valor"},
    };
    for (const auto& [argumentos, mensaje] : casos) {
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, 2) << mensaje;
        EXPECT_EQ(r.Errores, "lindqual-cli: " + mensaje + " (lindqual-cli --help)\n");
        EXPECT_EQ(r.Salida, "");
    }
}
