#include "generation/ArchivoControl.h"
#include "runtime/IoError.h"
#include "support/FinDeLinea.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using database::FieldType;
using runtime::HostProfile;

namespace {

TDatosGeneracion datosEjemplo(const std::string& archivoControl) {
    TDatosGeneracion d;
    d.ArchivoControl = archivoControl;
    d.ArchivoPlano = "C:\\DATOS\\EMPLE.TXT";
    d.Tabla = "EMPLEADOS";
    d.Terminador = 0;
    d.IncluirOptionally = true;
    d.FormatoFecha = "DD/MM/YYYY";
    return d;
}

const std::vector<TColumnaCarga> columnasEjemplo{{"CODIGO", FieldType::ftInteger},
                                                 {"NOMBRE", FieldType::ftString},
                                                 {"INGRESO", FieldType::ftDateTime}};

} // namespace

TEST(ArchivoControl, TheExampleByteForByteInBothProfiles) {
    const std::string esperado = "LOAD DATA\n"
                                 "INFILE \"C:\\DATOS\\EMPLE.TXT\"\n"
                                 "INTO TABLE EMPLEADOS APPEND\n"
                                 "FIELDS TERMINATED BY \";\"\n"
                                 "OPTIONALLY ENCLOSED BY '\"'\n"
                                 "(\n"
                                 "        CODIGO,\n"
                                 "        NOMBRE,\n"
                                 "        INGRESO   DATE \"DD/MM/YYYY\"  )\n";
    TempDir dir;
    for (const HostProfile* perfil : {&HostProfile::windows(), &HostProfile::posix()}) {
        const std::string ruta = dir / "EMPLEADOS.ctl";
        EscribirArchivoControl(datosEjemplo(ruta), {"EMPLEADOS", columnasEjemplo}, {}, *perfil);
        EXPECT_EQ(readFile(ruta), conFinDeLinea(esperado, perfil->lineEnd));
    }
}

TEST(ArchivoControl, ColumnListsTerminatorsAndEnclosure) {
    const std::string cabecera = "LOAD DATA\nINFILE \"C:\\DATOS\\EMPLE.TXT\"\n"
                                 "INTO TABLE EMPLEADOS APPEND\n";
    struct Caso {
        const char* nombre;
        std::vector<TColumnaCarga> columnas;
        int terminador;
        bool optionally;
        std::string mascara;
        std::string cuerpo; // from the FIELDS line on
    };
    const Caso casos[] = {
        {"no columns",
         {},
         0,
         true,
         "DD MM YYYY",
         "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n  )\n"},
        {"one column",
         {{"A", FieldType::ftInteger}},
         1,
         false,
         "X",
         "FIELDS TERMINATED BY \",\"\n(\n        A  )\n"},
        {"date first and last",
         {{"F", FieldType::ftDate}, {"T", FieldType::ftTime}, {"L", FieldType::ftDateTime}},
         2,
         false,
         "DD MM YYYY",
         "FIELDS TERMINATED BY \" \"\n(\n        F   DATE \"DD MM YYYY\",\n        T,\n"
         "        L   DATE \"DD MM YYYY\"  )\n"},
        {"tab is a raw byte",
         {{"A", FieldType::ftString}},
         3,
         false,
         "X",
         "FIELDS TERMINATED BY \"\t\"\n(\n        A  )\n"},
        {"the command line's bar after the window's four",
         {{"A", FieldType::ftString}},
         4,
         false,
         "X",
         "FIELDS TERMINATED BY \"|\"\n(\n        A  )\n"},
        {"index out of range",
         {{"A", FieldType::ftString}},
         5,
         false,
         "X",
         "FIELDS TERMINATED BY \"\"\n(\n        A  )\n"},
        {"negative index",
         {{"A", FieldType::ftString}},
         -1,
         false,
         "X",
         "FIELDS TERMINATED BY \"\"\n(\n        A  )\n"},
        {"text over 255 bytes gets its length",
         {{"NOTAS", FieldType::ftString, 4000},
          {"CODIGO", FieldType::ftString, 255},
          {"X", FieldType::ftString, 256},
          {"\"Fecha Entrega\"", FieldType::ftDate}},
         0,
         false,
         "X",
         "FIELDS TERMINATED BY \";\"\n(\n        NOTAS CHAR(4000),\n        CODIGO,\n"
         "        X CHAR(256),\n        \"Fecha Entrega\"   DATE \"X\"  )\n"},
        {"nothing escaped",
         {{"Año \"x\"", FieldType::ftDate}},
         0,
         false,
         " \"Y ",
         "FIELDS TERMINATED BY \";\"\n(\n        Año \"x\"   DATE \" \"Y \"  )\n"},
    };
    TempDir dir;
    for (const auto& c : casos) {
        auto datos = datosEjemplo(dir / "t.ctl");
        datos.Terminador = c.terminador;
        datos.IncluirOptionally = c.optionally;
        datos.FormatoFecha = c.mascara;
        EscribirArchivoControl(datos, {"EMPLEADOS", c.columnas}, {}, HostProfile::posix());
        EXPECT_EQ(readFile(dir / "t.ctl"), cabecera + c.cuerpo) << c.nombre;
    }
}

TEST(ArchivoControl, AColumnsOwnMaskHasItsQuotesEscaped) {
    // A quoted T in a datetime mask is matched as it stands; inside the control file's double
    // quotes the loader reads a quote preceded by a backslash as a quote.
    TempDir dir;
    auto datos = datosEjemplo(dir / "t.ctl");
    TOpcionesControl opciones;
    opciones.FormatosColumna["F"] = "YYYY-MM-DD\"T\"HH24:MI:SS";
    EscribirArchivoControl(datos, {"EMPLEADOS", {{"F", FieldType::ftDate, 0, "F"}}}, opciones,
                           HostProfile::posix());
    const std::string control = readFile(dir / "t.ctl");
    EXPECT_NE(control.find("F   DATE \"YYYY-MM-DD\\\"T\\\"HH24:MI:SS\"  )"), std::string::npos)
        << control;
}

TEST(ArchivoControl, OverwritesAndMakesMissingDirectories) {
    TempDir dir;
    const std::string ruta = dir / "uno/dos/tres/EMPLEADOS.ctl";
    EscribirArchivoControl(datosEjemplo(ruta), {"EMPLEADOS", std::vector<TColumnaCarga>(
                                                                 200, {"X", FieldType::ftString})});
    EscribirArchivoControl(datosEjemplo(ruta), {"EMPLEADOS", {}}, {}, HostProfile::posix());
    const std::string texto = readFile(ruta);
    EXPECT_EQ(texto.substr(texto.size() - 6), "(\n  )\n");
    EXPECT_EQ(texto.find("        X"), std::string::npos);
}

TEST(ArchivoControl, FailuresAreIoErrorsAndTouchNothingElse) {
    TempDir dir;
    writeFile(dir / "plain", "x");
    const std::pair<std::string, const char*> casos[] = {
        {dir / "plain/sub/T.ctl", "Invalid filename"},
        {dir.path(), "File access denied"},  // a control path that is a directory
        {"/dev/full", "File access denied"}, // a device, never written
    };
    for (const auto& [ruta, mensaje] : casos) {
        try {
            EscribirArchivoControl(datosEjemplo(ruta), {"EMPLEADOS", columnasEjemplo});
            ADD_FAILURE() << "written: " << ruta;
        } catch (const runtime::IoError& e) {
            EXPECT_STREQ(e.what(), mensaje) << ruta;
        }
    }
    EXPECT_EQ(readFile(dir / "plain"), "x");
}
