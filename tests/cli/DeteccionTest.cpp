#include "LineaOrdenesFixture.h"
#include "support/Environment.h"
#include "support/FakeOracle.h"

#include <filesystem>

namespace {

const std::string extension = runtime::HostProfile::native().batchExtension;

const std::string comaImporte = " \"TO_NUMBER(REPLACE(:IMPORTE, '.'), "
                                "'9999999999999999999999999999D9999999999', "
                                "'NLS_NUMERIC_CHARACTERS='',.''')\"";

// A flat file of the kind people load, and the control file --detectar must make of it for
// EMPLEADOS (CODIGO INTEGER, NOMBRE VARCHAR(40), IMPORTE NUMERIC(10,2), ALTA DATE) or, with
// `cambios`, CAMBIOS (ID, DIA DATE, MOMENTO TIMESTAMP). @ stands for the INFILE line's path.
struct Muestra {
    const char* nombre;
    std::string datos;
    bool cambios;
    std::string control;
};

const Muestra muestras[] = {
    {"semicolon, header, decimal commas, day first",
     "CODIGO;NOMBRE;IMPORTE;ALTA\n1;Ana;1.234,50;31/12/2024\n2;Luis;12,5;01/02/2024\n"
     "3;Eva;7;15/01/2025\n",
     false,
     "OPTIONS (SKIP=1)\nLOAD DATA\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\n"
     "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n        CODIGO,\n"
     "        NOMBRE,\n        IMPORTE" +
         comaImporte + ",\n        ALTA   DATE \"DD/MM/YYYY\"  )\n"},
    {"comma, quotes, CR LF", "1,\"P\xC3\xA9rez, Ana\",12.5,2024-01-31\r\n2,Luis,7,2024-02-29\r\n",
     false,
     "LOAD DATA\nCHARACTERSET AL32UTF8\nINFILE \"@\" \"str '\\r\\n'\"\n"
     "INTO TABLE EMPLEADOS APPEND\nFIELDS TERMINATED BY \",\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
     "        CODIGO,\n        NOMBRE,\n        IMPORTE,\n        ALTA   DATE \"YYYY-MM-DD\"  )\n"},
    {"tab, ISO dates and timestamps",
     "1\t2024-01-31\t2024-01-31 10:20:30.123456\n2\t2024-12-01\t2024-12-01 23:59:59.5\n", true,
     // The local database has no TIMESTAMP: fractions a DATE cannot hold keep the common mask.
     "LOAD DATA\nINFILE \"@\"\nINTO TABLE CAMBIOS APPEND\nFIELDS TERMINATED BY \"\t\"\n"
     "OPTIONALLY ENCLOSED BY '\"'\n(\n        ID,\n        DIA   DATE \"YYYY-MM-DD\",\n"
     "        MOMENTO   DATE \"DD MM YYYY\"  )\n"},
    {"UTF-8 with a byte-order mark",
     "\xEF\xBB\xBF"
     "1;Mu\xC3\xB1oz;3;25/06/2024\n",
     false,
     "LOAD DATA\nCHARACTERSET AL32UTF8\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\n"
     "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n        CODIGO,\n"
     "        NOMBRE,\n        IMPORTE,\n        ALTA   DATE \"DD/MM/YYYY\"  )\n"},
    {"Latin-1 accents",
     "1;Mu\xF1oz;3;25/06/2024\n2;Pe\xF1"
     "a;4;26/06/2024\n",
     false,
     "LOAD DATA\nCHARACTERSET WE8ISO8859P1\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\n"
     "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n        CODIGO,\n"
     "        NOMBRE,\n        IMPORTE,\n        ALTA   DATE \"DD/MM/YYYY\"  )\n"},
    {"ambiguous day and month", "1;Ana;3;01/02/2024\n2;Luis;4;03/04/2024\n", false,
     "LOAD DATA\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\nFIELDS TERMINATED BY \";\"\n"
     "OPTIONALLY ENCLOSED BY '\"'\n(\n        CODIGO,\n        NOMBRE,\n        IMPORTE,\n"
     "        ALTA   DATE \"DD MM YYYY\"  )\n"},
    {"month first", "1;Ana;3;02/13/2024 09:30\n2;Luis;4;12/01/2024\n", false,
     "LOAD DATA\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\nFIELDS TERMINATED BY \";\"\n"
     "OPTIONALLY ENCLOSED BY '\"'\n(\n        CODIGO,\n        NOMBRE,\n        IMPORTE,\n"
     "        ALTA   DATE \"MM/DD/YYYY HH24:MI\"  )\n"},
    {"short records", "1;Ana\n2;Luis;3;25/06/2024\n", false,
     "LOAD DATA\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\nFIELDS TERMINATED BY \";\"\n"
     "OPTIONALLY ENCLOSED BY '\"'\nTRAILING NULLCOLS\n(\n        CODIGO,\n        NOMBRE,\n"
     "        IMPORTE,\n        ALTA   DATE \"DD/MM/YYYY\"  )\n"},
};

std::string conRuta(const std::string& control, const std::string& ruta) {
    const std::size_t En = control.find('@');
    return control.substr(0, En) + ruta + control.substr(En + 1);
}

const std::string esquema = "CREATE TABLE EMPLEADOS (CODIGO INTEGER, NOMBRE VARCHAR(40),"
                            " IMPORTE NUMERIC(10,2), ALTA DATE);"
                            "CREATE TABLE CAMBIOS (ID INTEGER, DIA DATE, MOMENTO TIMESTAMP);";

class Deteccion : public EngineTest {
protected:
    void SetUp() override {
        useLocalDatabase(esquema);
        std::filesystem::create_directory(m_dir / "out");
    }

    std::string plano(const std::string& datos) {
        const std::string ruta = m_dir / "plano.txt";
        writeFile(ruta, datos);
        return ruta;
    }

    TResultado generar(const std::string& tabla, const std::string& ruta,
                       const std::vector<std::string>& extra = {}) {
        std::vector<std::string> argumentos = {
            "generar",   "--tabla", tabla,          "--archivo-plano", ruta,
            "--usuario", "SCOTT",   "--directorio", m_dir / "out",     "--detectar"};
        argumentos.insert(argumentos.end(), extra.begin(), extra.end());
        return ejecutar(argumentos);
    }

    Environment m_password{"LINDQUAL_PASSWORD", "tiger"};
};

} // namespace

TEST_F(Deteccion, EachSampleFileGetsTheControlFileItNeeds) {
    for (const Muestra& m : muestras) {
        const std::string ruta = plano(m.datos);
        const std::string tabla = m.cambios ? "CAMBIOS" : "EMPLEADOS";
        const TResultado r = generar(tabla, ruta);
        ASSERT_EQ(r.Estado, 0) << m.nombre << ": " << r.Errores;
        EXPECT_EQ(readFile(m_dir / ("out/" + tabla + ".ctl")),
                  conFinDeLinea(conRuta(m.control, ruta)))
            << m.nombre << "\n"
            << r.Salida;
    }
}

TEST_F(Deteccion, EachChoiceIsOneLineOnStandardErrorAndThePathsOnStandardOutput) {
    const std::string ruta = plano(muestras[0].datos);
    const TResultado r = generar("EMPLEADOS", ruta);
    EXPECT_EQ(
        r.Errores,
        "EMPLEADOS: 4 líneas leídas de " + ruta +
            "\n"
            "terminador: punto-y-coma (4 de las 4 primeras líneas con los 4 campos de la tabla)\n"
            "comillas: no se vieron; el archivo de control las admite\n"
            "cabecera: sí, la primera línea nombra las columnas\n"
            "fin de registro: LF\n"
            "juego de caracteres: ninguno que elegir (solo ASCII)\n"
            "NOMBRE: 4 bytes como mucho, la columna admite 40\n"
            "IMPORTE: coma decimal (2 valores)\n"
            "ALTA: DD/MM/YYYY (3 valores)\n"
            "registros cortos: ninguno\n");
    EXPECT_EQ(r.Salida,
              m_dir / "out/EMPLEADOS.ctl" + "\n" + m_dir / ("out/EMPLEADOS" + extension) + "\n");
    // --silencio silences both.
    const TResultado callado = generar("EMPLEADOS", ruta, {"--silencio"});
    EXPECT_EQ(callado.Estado, 0);
    EXPECT_EQ(callado.Salida + callado.Errores, "");
}

TEST_F(Deteccion, AnOptionGivenAlwaysWins) {
    const std::string ruta = plano(muestras[0].datos);
    const TResultado r = generar("EMPLEADOS", ruta,
                                 {"--saltar", "2", "--formato-fecha-columna", "ALTA=YYYY",
                                  "--juego-caracteres", "WE8MSWIN1252", "--fin-de-registro", "lf"});
    ASSERT_EQ(r.Estado, 0) << r.Errores;
    const std::string control = readFile(m_dir / "out/EMPLEADOS.ctl");
    EXPECT_EQ(control.substr(0, control.find("INFILE")),
              conFinDeLinea("OPTIONS (SKIP=2)\nLOAD DATA\nCHARACTERSET WE8MSWIN1252\n"));
    EXPECT_NE(control.find("ALTA   DATE \"YYYY\""), std::string::npos);
    EXPECT_NE(
        r.Errores.find("cabecera: sí, la primera línea nombra las columnas (se usa lo dado)\n"),
        std::string::npos)
        << r.Errores;
    EXPECT_NE(r.Errores.find("ALTA: DD/MM/YYYY (2 valores) (se usa lo dado)\n"), std::string::npos)
        << r.Errores;

    // The common mask given: no column gets a mask of its own.
    ASSERT_EQ(generar("EMPLEADOS", ruta, {"--formato-fecha", "DD-MON-YY"}).Estado, 0);
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("ALTA   DATE \"DD-MON-YY\""),
              std::string::npos);

    // A terminator given splits the file, whatever it looks like.
    ASSERT_EQ(generar("EMPLEADOS", ruta, {"--terminador", "coma"}).Estado, 0);
    const std::string coma = readFile(m_dir / "out/EMPLEADOS.ctl");
    EXPECT_NE(coma.find("FIELDS TERMINATED BY \",\""), std::string::npos);
    EXPECT_NE(coma.find("TRAILING NULLCOLS"), std::string::npos);
}

TEST_F(Deteccion, ABoundedSampleByDefaultAndTheWholeFileOnRequest) {
    // Day-first shows only after the sample.
    std::string datos;
    for (int i = 0; i < 10050; ++i)
        datos += std::to_string(i) + ";Ana;3;" + (i < 10000 ? "01/02/2024" : "25/02/2024") + "\n";
    const std::string ruta = plano(datos);
    const TResultado muestra = generar("EMPLEADOS", ruta);
    EXPECT_NE(muestra.Errores.find("EMPLEADOS: 10.000 líneas leídas de "), std::string::npos);
    EXPECT_NE(
        muestra.Errores.find("ALTA: ambigua: ningún valor pasa de 12, no se sabe si el día va "
                             "primero; se deja la máscara común \"DD MM YYYY\" (10.000 valores)"),
        std::string::npos)
        << muestra.Errores;
    const TResultado todo = generar("EMPLEADOS", ruta, {"--lineas", "todas"});
    EXPECT_NE(todo.Errores.find("ALTA: DD/MM/YYYY (10.050 valores)"), std::string::npos)
        << todo.Errores;
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("ALTA   DATE \"DD/MM/YYYY\""),
              std::string::npos);
}

TEST_F(Deteccion, ComprobarChoosesTheSameAndWritesNothing) {
    const std::string ruta = plano(muestras[0].datos);
    const TResultado r =
        ejecutar({"comprobar", "--tabla", "EMPLEADOS", "--archivo-plano", ruta, "--detectar"});
    EXPECT_NE(
        r.Errores.find("EMPLEADOS: 4 líneas leídas de " + ruta + "\nterminador: punto-y-coma"),
        std::string::npos)
        << r.Errores;
    EXPECT_NE(r.Errores.find("ALTA: DD/MM/YYYY (3 valores)\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));

    // Over a file longer than the sample, the same lines as generar's, by default and with
    // --lineas; the check itself still reads the whole file by default.
    std::string datos;
    for (int i = 0; i < 10050; ++i)
        datos += std::to_string(i) + ";Ana;3;" + (i < 10000 ? "01/02/2024" : "25/02/2024") + "\n";
    const std::string largo = plano(datos);
    for (const std::vector<std::string>& lineas :
         {std::vector<std::string>{}, std::vector<std::string>{"--lineas", "todas"}}) {
        std::vector<std::string> argumentos = {"comprobar",       "--tabla", "EMPLEADOS",
                                               "--archivo-plano", largo,     "--detectar"};
        argumentos.insert(argumentos.end(), lineas.begin(), lineas.end());
        const TResultado comprobado = ejecutar(argumentos);
        EXPECT_EQ(comprobado.Errores, generar("EMPLEADOS", largo, lineas).Errores);
        EXPECT_EQ(comprobado.Salida, "EMPLEADOS: 10.050 registros leídos de " + largo +
                                         ": 0 saltados, 10.050 se cargarían, 0 se rechazarían\n");
        EXPECT_EQ(comprobado.Estado, 0);
    }
}

TEST_F(Deteccion, ComprobarChecksByTheChoicesGenerarMakes) {
    for (const Muestra& m : muestras) {
        const TResultado r = ejecutar({"comprobar", "--tabla", m.cambios ? "CAMBIOS" : "EMPLEADOS",
                                       "--archivo-plano", plano(m.datos), "--detectar"});
        // A DATE column of the local database cannot keep fractions of a second: those values
        // do not fit the common mask it keeps.
        const bool Fracciones = m.cambios;
        EXPECT_EQ(r.Estado, Fracciones ? 1 : 0) << m.nombre << "\n" << r.Salida;
        EXPECT_NE(r.Salida.find(Fracciones ? "(MOMENTO): ORA-01843" : " 0 se rechazarían\n"),
                  std::string::npos)
            << m.nombre << "\n"
            << r.Salida;
    }
}

TEST_F(Deteccion, ComprobarByTheControlFileGenerarWroteReadsAsDetectionChose) {
    for (const Muestra& m : muestras) {
        if (m.cambios)
            continue;
        const std::string ruta = plano(m.datos);
        ASSERT_EQ(generar("EMPLEADOS", ruta).Estado, 0) << m.nombre;
        const TResultado detectado =
            ejecutar({"comprobar", "--tabla", "EMPLEADOS", "--archivo-plano", ruta, "--detectar",
                      "--json", "--silencio"});
        const TResultado porControl =
            ejecutar({"comprobar", "--control", m_dir / "out/EMPLEADOS.ctl", "--json"});
        EXPECT_EQ(porControl.Estado, 0) << m.nombre << "\n" << porControl.Salida;
        EXPECT_EQ(porControl.Salida, detectado.Salida) << m.nombre;
        EXPECT_EQ(porControl.Errores + detectado.Errores, "");
    }
    EXPECT_EQ(ejecutar({"comprobar", "--control", m_dir / "no.ctl"}).Errores,
              "lindqual-cli: no existe el archivo de control " + m_dir / "no.ctl" + "\n");
    writeFile(m_dir / "mano.ctl", "LOAD DATA\nINFILE \"x\"\nINTO TABLE EMPLEADOS APPEND\n"
                                  "FIELDS TERMINATED BY \";\"\n(CODIGO POSITION(1:2))\n");
    const TResultado mano = ejecutar({"comprobar", "--control", m_dir / "mano.ctl"});
    EXPECT_EQ(mano.Estado, 1);
    EXPECT_EQ(mano.Errores, "lindqual-cli: el archivo de control " + m_dir / "mano.ctl" +
                                ", línea 5: se esperaba \")\", no POSITION; comprobar solo lee "
                                "las cláusulas que generar escribe\n");
    const TResultado uso =
        ejecutar({"comprobar", "--control", m_dir / "mano.ctl", "--terminador", "coma"});
    EXPECT_EQ(uso.Estado, 2);
}

TEST_F(Deteccion, AFlatFileThatCannotBeReadFailsItsTable) {
    const TResultado r = generar("EMPLEADOS", m_dir / "no-existe.txt");
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "EMPLEADOS: no se pudo leer el archivo plano " +
                             (m_dir / "no-existe.txt") + ": " + textoNoExiste() + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
}

namespace {

// The same samples on the fake Oracle client, which tells TIMESTAMP from DATE: there fractions of
// a second get their clause.
class DeteccionOracle : public OracleEngineTest {
protected:
    void SetUp() override {
        OracleEngineTest::SetUp();
        std::filesystem::create_directory(m_dir / "out");
        for (const auto& [columna, tipo] :
             {std::pair<const char*, const char*>{"CODIGO", "NUMBER(9)"},
              {"NOMBRE", "VARCHAR2(40)"},
              {"IMPORTE", "NUMBER(10,2)"},
              {"ALTA", "DATE"}})
            fake().addColumn("SCOTT", "EMPLEADOS", columna, tipo);
        fake().addColumn("SCOTT", "CAMBIOS", "ID", "NUMBER(9)");
        fake().addColumn("SCOTT", "CAMBIOS", "DIA", "DATE");
        fake().addColumn("SCOTT", "CAMBIOS", "MOMENTO", "TIMESTAMP(6)");
    }

    Environment m_password{"LINDQUAL_PASSWORD", "carga"};
    Environment m_passwordBd{"LINDQUAL_PASSWORD_BD", "tiger"};
};

} // namespace

TEST_F(DeteccionOracle, EachSampleFileGetsTheControlFileItNeeds) {
    const std::string ruta = m_dir / "plano.txt";
    for (const Muestra& m : muestras) {
        writeFile(ruta, m.datos);
        const std::string tabla = m.cambios ? "CAMBIOS" : "EMPLEADOS";
        const TResultado r =
            ejecutar({"generar", "--alias", "PRODUCCION", "--tabla", tabla, "--archivo-plano", ruta,
                      "--usuario", "CARGA", "--directorio", m_dir / "out", "--detectar"});
        ASSERT_EQ(r.Estado, 0) << m.nombre << ": " << r.Errores;
        std::string control = conRuta(m.control, ruta);
        const std::string comun = "MOMENTO   DATE \"DD MM YYYY\"";
        if (m.cambios)
            control.replace(control.find(comun), comun.size(),
                            "MOMENTO   TIMESTAMP \"YYYY-MM-DD HH24:MI:SS.FF\"");
        EXPECT_EQ(readFile(m_dir / ("out/" + tabla + ".ctl")), conFinDeLinea(control))
            << m.nombre << "\n"
            << r.Salida;
    }
}
