#include "cli/Opciones.h"
#include "LineaOrdenesFixture.h"

#include <algorithm>

TEST(Opciones, HelpListsEveryOptionWithItsDefaultAndTheExitStatuses) {
    const TResultado r = ejecutar({"--help"});
    EXPECT_EQ(r.Estado, 0);
    EXPECT_EQ(r.Errores, "");
    for (const char* opcion : {"generar",
                               "comprobar",
                               "--alias NOMBRE",
                               "--tabla NOMBRE",
                               "--todas",
                               "--esquema NOMBRE",
                               "--archivo-plano RUTA",
                               "--terminador punto-y-coma|coma|espacio|tabulador",
                               "--sin-comillas",
                               "--formato-fecha MASCARA",
                               "--directorio DIR",
                               "--crear-directorio",
                               "--ejecutable sqlldr|sqlldr73",
                               "--servidor NOMBRE",
                               "--usuario NOMBRE",
                               "--usuario-bd NOMBRE",
                               "--lineas N",
                               "--silencio",
                               "--version",
                               "  --\n",
                               "LINDQUAL_PASSWORD",
                               "LINDQUAL_PASSWORD_BD",
                               "por omisión \"DD MM YYYY\"",
                               "por omisión todo el archivo",
                               "por omisión sqlldr",
                               "por omisión punto-y-coma",
                               "página de códigos de la consola",
                               "Estado de salida: 0 todo escrito (o, con comprobar, todo "
                               "registro se cargaría), 1 alguna tabla falló (o algún registro no "
                               "se cargaría), 2 uso incorrecto, 3 --detectar no pudo decidir algo "
                               "de alguna tabla",
                               "--aceptar-conjetura"})
        EXPECT_NE(r.Salida.find(opcion), std::string::npos) << opcion;
}

TEST(Opciones, HelpAfterAnOrderIsThatOrdersAndOnlyAsAnOptionOfItsOwn) {
    const std::string general = ejecutar({"--help"}).Salida;
    const TResultado generar = ejecutar({"generar", "--tabla", "T", "--help"});
    EXPECT_EQ(generar.Estado, 0);
    EXPECT_NE(generar.Salida, general);
    EXPECT_NE(generar.Salida.find("--directorio DIR"), std::string::npos);
    EXPECT_NE(generar.Salida.find("--lineas N|todas"), std::string::npos);
    const TResultado comprobar = ejecutar({"comprobar", "-h"});
    EXPECT_NE(comprobar.Salida.find("--lineas N"), std::string::npos);
    EXPECT_EQ(comprobar.Salida.find("--directorio"), std::string::npos);
    EXPECT_EQ(ejecutar({"-h"}).Salida, general);
    EXPECT_EQ(ejecutar({"--ayuda"}).Salida, general);

    // As a value, a help switch is the forgotten value it looks like, not a request for help.
    for (const char* ayuda : {"-h", "--help"}) {
        const TResultado r = ejecutar({"generar", "--tabla", ayuda});
        EXPECT_EQ(r.Estado, 2) << ayuda;
        EXPECT_EQ(r.Salida, "");
    }
}

TEST(Opciones, VersionIsTheProjectsVersion) {
    const TResultado r = ejecutar({"--version"});
    EXPECT_EQ(r.Estado, 0);
    EXPECT_EQ(r.Salida, std::string("lindqual-cli ") + LINDQUAL_PROJECT_VERSION + "\n");
    EXPECT_EQ(ejecutar({"generar", "--version"}).Salida, r.Salida);
}

TEST(Opciones, BadUsageIsOneLineAndStatusTwo) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos = {
        {{}, "falta la orden: generar o comprobar"},
        {{"borrar"}, "orden desconocida: borrar"},
        {{"generar"}, "falta --tabla o --todas"},
        {{"comprobar", "--archivo-plano", "x"}, "falta --tabla"},
        {{"generar", "--tabla", "T", "--todas"}, "--tabla y --todas no van juntas"},
        {{"generar", "--todas", "--", "T"}, "--tabla y --todas no van juntas"},
        {{"generar", "--tabla", "T", "--password", "x"}, "opción desconocida: --password"},
        {{"generar", "--tabla"}, "--tabla necesita un valor (NOMBRE)"},
        {{"generar", "--tabla", "--todas"},
         "--tabla necesita un valor (NOMBRE), no --todas; un valor que empieza por - va como "
         "--tabla=VALOR"},
        {{"generar", "--todas", "--directorio", "-x"},
         "--directorio necesita un valor (DIR), no -x; un valor que empieza por - va como "
         "--directorio=VALOR"},
        {{"generar", "--tabla", "T", "EXTRA"},
         "argumento de más: EXTRA (las tablas van con --tabla o tras --)"},
        {{"generar", "--tabla", "T", "--terminador", "pipe"},
         "el valor pipe no sirve para --terminador (punto-y-coma|coma|espacio|tabulador|barra)"},
        {{"generar", "--tabla", "T", "--aceptar-conjetura"},
         "--aceptar-conjetura va con --detectar"},
        {{"generar", "--tabla", "T", "--ejecutable=sqlplus"},
         "el valor sqlplus no sirve para --ejecutable (sqlldr|sqlldr73)"},
        {{"generar", "--tabla", "T", "--lineas", "5"}, "--lineas no sirve con generar"},
        {{"comprobar", "--todas"}, "--todas no sirve con comprobar"},
        {{"comprobar", "--tabla", "T", "--directorio", "d"}, "--directorio no sirve con comprobar"},
        {{"comprobar", "--tabla", "T", "--lineas", "0"},
         "--lineas necesita un número desde 1, no 0"},
        {{"comprobar", "--tabla", "T", "--lineas", "1e3"},
         "--lineas necesita un número desde 1, no 1e3"},
        {{"comprobar", "--tabla", "T", "--lineas", "99999999999999999999"},
         "--lineas necesita un número desde 1, no 99999999999999999999"},
        {{"generar", "--tabla", "T", "--alias", "A", "--alias", "B"},
         "--alias se dio más de una vez"},
        {{"generar", "--tabla", "T", "--sin-comillas=no"}, "--sin-comillas no lleva valor"},
        {{"generar", "--tabla", "T", "--directorio", ""}, "--directorio no puede ir vacío"},
        {{"generar", "--tabla", "T", "--directorio="}, "--directorio no puede ir vacío"},
        {{"generar", "--tabla", "T", "--crear-directorio"},
         "--crear-directorio va con --directorio"},
        {{"generar", "--tabla", "T", "--esquema", "HR"}, "--esquema va con --todas"},
        {{"generar", "--todas", "--esquema="}, "--esquema no puede ir vacío"},
        // No option reads standard input or writes standard output for a path.
        {{"generar", "--tabla", "T", "--directorio", "-"},
         "--directorio necesita una ruta, no - (un archivo llamado así va como ./-)"},
        {{"comprobar", "--tabla", "T", "--archivo-plano", "-"},
         "--archivo-plano necesita una ruta, no - (un archivo llamado así va como ./-)"},
        {{"generar", "--tabla", "T", "--archivo-malo=-"},
         "--archivo-malo necesita una ruta, no - (un archivo llamado así va como ./-)"},
        {{"generar", "--tabla", "T", "--archivo-descartes", "-"},
         "--archivo-descartes necesita una ruta, no - (un archivo llamado así va como ./-)"},
    };
    for (const auto& [argumentos, mensaje] : casos) {
        const TResultado r = ejecutar(argumentos);
        EXPECT_EQ(r.Estado, 2) << mensaje;
        EXPECT_EQ(r.Errores, "lindqual-cli: " + mensaje + " (lindqual-cli --help)\n");
        EXPECT_EQ(r.Salida, "");
    }
}

TEST(Opciones, DoubleDashEndsTheOptionsAndWhatFollowsAreTables) {
    const TOpciones o = LeerOpciones({"generar", "--tabla", "A", "--", "--todas", "-h", "B"});
    EXPECT_EQ(o.Orden, TOrden::generar);
    EXPECT_EQ(o.Tablas, (std::vector<std::string>{"A", "--todas", "-h", "B"}));
    EXPECT_FALSE(o.Todas);
    // A value that starts with a dash is given with =.
    EXPECT_EQ(LeerOpciones({"generar", "--tabla=-x"}).Tablas, (std::vector<std::string>{"-x"}));
    EXPECT_EQ(LeerOpciones({"comprobar", "--tabla", "T", "--lineas", "18446744073709551615"})
                  .Lineas.value_or(0),
              18446744073709551615u);
    EXPECT_FALSE(LeerOpciones({"comprobar", "--tabla", "T"}).Lineas);
}
