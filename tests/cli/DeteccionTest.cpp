#include "LineaOrdenesFixture.h"
#include "support/Environment.h"
#include "support/FakeOracle.h"

#include <filesystem>

namespace {

const std::string extension = runtime::HostProfile::native().batchExtension;

// IMPORTE NUMERIC(10,2): eight digits before the decimal comma and two after it.
const std::string comaImporte =
    " \"TO_NUMBER(CASE WHEN REGEXP_LIKE(:IMPORTE, '^ *-?[0-9]{1,3}([.][0-9]{3})+(,[0-9]*)? *$') "
    "THEN REPLACE(:IMPORTE, '.') ELSE :IMPORTE END, '99999999D99', "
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
     // No quotes with a tab: the enclosure is left out, for with it the loader takes the
     // whitespace before a field into its terminator and an empty field would shift the rest.
     "LOAD DATA\nINFILE \"@\"\nINTO TABLE CAMBIOS APPEND\nFIELDS TERMINATED BY \"\t\"\n"
     "(\n        ID,\n        DIA   DATE \"YYYY-MM-DD\",\n"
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
    EXPECT_EQ(muestra.Estado, 3);
    EXPECT_NE(muestra.Errores.find("EMPLEADOS: 10.000 líneas leídas de "), std::string::npos);
    EXPECT_NE(muestra.Errores.find("sin decidir: ALTA: ningún valor pasa de 12 y nada en el "
                                  "archivo dice si el día va primero (líneas 1, 2 y 3): "
                                  "DD/MM/YYYY o MM/DD/YYYY\n"),
              std::string::npos)
        << muestra.Errores;
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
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
        // The same report; generar then refuses what the sample leaves undecided.
        const std::string generado = generar("EMPLEADOS", largo, lineas).Errores;
        EXPECT_EQ(generado.rfind(comprobado.Errores, 0), 0u) << generado;
        EXPECT_EQ(comprobado.Salida, "EMPLEADOS: 10.050 registros leídos de " + largo +
                                         ": 0 saltados, 10.050 se cargarían, 0 se rechazarían\n");
        // The sample alone does not say which comes first; the whole file does.
        EXPECT_EQ(comprobado.Estado, lineas.empty() ? 3 : 0);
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

namespace {

// IMPORTE NUMERIC(10,2): eight digits before the point and two after it.
const std::string millaresImporte = " \"TO_NUMBER(REPLACE(:IMPORTE, ','), "
                                    "'99999999D99', "
                                    "'NLS_NUMERIC_CHARACTERS=''.,''')\"";

// Real-looking exports, each with the control file the loader's documentation says reads it
// and the exact words of detection; @ stands for the flat file's path. The tables are those of
// `esquema`. From the SQL*Loader documentation: CHARACTERSET names the data file's character set
// (WE8MSWIN1252 is Windows-1252, where 0x80 is the euro sign); "str '\r\n'" makes CR LF the
// record end; SKIP=n skips n physical records; inside a double-quoted string a backslash makes
// the next double quote part of it. From Oracle's datetime format models: RR takes two-digit
// years to the nearest century, MON a month's abbreviation, "T" text as it stands, YYYYMMDD
// needs no punctuation when every digit is there.
struct Archivo {
    const char* nombre;
    std::string tabla;
    std::string datos;
    std::string control;
    std::string palabras;
};

const Archivo archivos[] = {
    {"a Spanish spreadsheet export: CR LF, Windows-1252, semicolons, decimal commas, day-first "
     "dates and a header",
     "EMPLEADOS",
     "C\xF3"
     "digo;Nombre;Importe;Alta\r\n1;Ana P\xE9rez;1.234,50;31/12/2024\r\n"
     "2;Luis G\xF3mez;980,00;15/01/2025\r\n3;Caf\xE9 \x80 S.L.;7;01/02/2025\r\n",
     "OPTIONS (SKIP=1)\nLOAD DATA\nCHARACTERSET WE8MSWIN1252\nINFILE \"@\" \"str '\\r\\n'\"\n"
     "INTO TABLE EMPLEADOS APPEND\nFIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
     "        CODIGO,\n        NOMBRE,\n        IMPORTE" +
         comaImporte + ",\n        ALTA   DATE \"DD/MM/YYYY\"  )\n",
     "EMPLEADOS: 4 líneas leídas de @\n"
     "terminador: punto-y-coma (4 de las 4 primeras líneas con los 4 campos de la tabla)\n"
     "comillas: no se vieron; el archivo de control las admite\n"
     "cabecera: sí, la primera línea nombra las columnas\n"
     "fin de registro: CR LF\n"
     "juego de caracteres: WE8MSWIN1252 (un byte por carácter, de Windows)\n"
     "NOMBRE: 11 bytes como mucho, la columna admite 40\n"
     "IMPORTE: coma decimal (2 valores)\n"
     "ALTA: DD/MM/YYYY (3 valores)\n"
     "registros cortos: ninguno\n"},
    {"a US export: quoted commas, thousands commas, month-first dates, NA, a header by its shape",
     "EMPLEADOS",
     "id,name,amount,hired\n1,\"Smith, John\",\"1,234\",02/13/2024\n"
     "2,\"Doe, Jane\",\"250,000\",NA\n3,Lee,12,12/01/2023\n",
     "OPTIONS (SKIP=1)\nLOAD DATA\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\n"
     "FIELDS TERMINATED BY \",\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n        CODIGO,\n"
     "        NOMBRE,\n        IMPORTE" +
         millaresImporte + ",\n        ALTA   DATE \"MM/DD/YYYY\"  )\n",
     "EMPLEADOS: 4 líneas leídas de @\n"
     "terminador: coma (4 de las 4 primeras líneas con los 4 campos de la tabla)\n"
     "comillas: sí\n"
     "cabecera: sí, la primera línea lleva palabras donde las demás números o fechas\n"
     "fin de registro: LF\n"
     "juego de caracteres: ninguno que elegir (solo ASCII)\n"
     "NOMBRE: 11 bytes como mucho, la columna admite 40\n"
     "IMPORTE: comas de millar (2 valores), no coma decimal\n"
     "ALTA: MM/DD/YYYY (2 valores); 1 valor como NA, NULL o -, que se toman por ausentes pero "
     "el cargador no lee como fecha\n"
     "registros cortos: ninguno\n"},
    {"a sensor's export: comments, bars, named months, two-digit years, ISO 8601 with its T",
     "CAMBIOS",
     "# sensor 12\n# exported by the lab\n1|19-Sep-03|2016-03-22T12:30:31\n"
     "2|1-Oct-03|2016-03-23T08:00:00\n",
     "OPTIONS (SKIP=2)\nLOAD DATA\nINFILE \"@\"\nINTO TABLE CAMBIOS APPEND\n"
     "FIELDS TERMINATED BY \"|\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n        ID,\n"
     "        DIA   DATE \"DD-MON-RR\",\n"
     "        MOMENTO   DATE \"YYYY-MM-DD\\\"T\\\"HH24:MI:SS\"  )\n",
     "CAMBIOS: 4 líneas leídas de @\n"
     "terminador: barra (2 de las 2 primeras líneas con los 3 campos de la tabla)\n"
     "comillas: no se vieron; el archivo de control las admite\n"
     "antes de los registros: 2 líneas de comentario o sueltas, que el cargador salta\n"
     "cabecera: no\n"
     "fin de registro: LF\n"
     "juego de caracteres: ninguno que elegir (solo ASCII)\n"
     "DIA: DD-MON-RR (2 valores)\n"
     "MOMENTO: YYYY-MM-DD\"T\"HH24:MI:SS (2 valores)\n"
     "registros cortos: ninguno\n"},
    {"a tab-separated export with an empty field and no quotes", "EMPLEADOS",
     "1\tAna\t\t31/12/2024\n2\tEva\t7\t15/01/2025\n",
     "LOAD DATA\nINFILE \"@\"\nINTO TABLE EMPLEADOS APPEND\nFIELDS TERMINATED BY \"\t\"\n(\n"
     "        CODIGO,\n        NOMBRE,\n        IMPORTE,\n        ALTA   DATE \"DD/MM/YYYY\"  )\n",
     "EMPLEADOS: 2 líneas leídas de @\n"
     "terminador: tabulador (2 de las 2 primeras líneas con los 4 campos de la tabla)\n"
     "comillas: no se vieron; con ese terminador el archivo de control no las admite, pues un "
     "campo vacío correría los siguientes\n"
     "cabecera: no\n"
     "fin de registro: LF\n"
     "juego de caracteres: ninguno que elegir (solo ASCII)\n"
     "NOMBRE: 3 bytes como mucho, la columna admite 40\n"
     "ALTA: DD/MM/YYYY (2 valores)\n"
     "registros cortos: ninguno\n"},
    {"English month names and compact dates", "CAMBIOS",
     "1;Jan-1-1995;19580329\n2;Aug-12-1995;20240131\n",
     "LOAD DATA\nINFILE \"@\"\nINTO TABLE CAMBIOS APPEND\nFIELDS TERMINATED BY \";\"\n"
     "OPTIONALLY ENCLOSED BY '\"'\n(\n        ID,\n        DIA   DATE \"MON-DD-YYYY\",\n"
     "        MOMENTO   DATE \"YYYYMMDD\"  )\n",
     "CAMBIOS: 2 líneas leídas de @\n"
     "terminador: punto-y-coma (2 de las 2 primeras líneas con los 3 campos de la tabla)\n"
     "comillas: no se vieron; el archivo de control las admite\n"
     "cabecera: no\n"
     "fin de registro: LF\n"
     "juego de caracteres: ninguno que elegir (solo ASCII)\n"
     "DIA: MON-DD-YYYY (2 valores); meses en inglés: la sesión del cargador ha de tener "
     "NLS_DATE_LANGUAGE AMERICAN o ENGLISH\n"
     "MOMENTO: YYYYMMDD (2 valores)\n"
     "registros cortos: ninguno\n"},
};

// The last line of `texto`: after detection's report, the table's failure.
std::string ultimaLinea(const std::string& texto) {
    const std::size_t fin = texto.size() < 2 ? std::string::npos : texto.rfind('\n', texto.size() - 2);
    return fin == std::string::npos ? texto : texto.substr(fin + 1);
}

std::string conRutas(std::string texto, const std::string& ruta) {
    for (std::size_t En; (En = texto.find('@')) != std::string::npos;)
        texto.replace(En, 1, ruta);
    return texto;
}

} // namespace

TEST_F(Deteccion, RealLookingFilesGetTheirControlFileAndTheirWords) {
    for (const Archivo& a : archivos) {
        SCOPED_TRACE(a.nombre);
        const std::string ruta = plano(a.datos);
        const TResultado r = generar(a.tabla, ruta);
        ASSERT_EQ(r.Estado, 0) << r.Errores;
        EXPECT_EQ(readFile(m_dir / ("out/" + a.tabla + ".ctl")),
                  conFinDeLinea(conRutas(a.control, ruta)));
        // Detection's words go to standard error, before any warning.
        const std::string palabras = conRutas(a.palabras, ruta);
        EXPECT_EQ(r.Errores.substr(0, palabras.size()), palabras);
        // comprobar --detectar on the same file makes the same choices.
        const TResultado c =
            ejecutar({"comprobar", "--tabla", a.tabla, "--archivo-plano", ruta, "--detectar"});
        EXPECT_EQ(c.Errores.substr(0, palabras.size()), palabras);
    }
}

TEST_F(Deteccion, AFileThatDoesNotDecideWritesNothingAndSaysWhatToGive) {
    // The README's file: nothing in it says which comes first.
    const std::string ruta =
        plano("1;Ana P\xC3\xA9rez;1234;03/04/2025\n2;Luis G\xC3\xB3mez;980;05/06/2025\n");
    const TResultado r = generar("EMPLEADOS", ruta);
    EXPECT_EQ(r.Estado, 3);
    EXPECT_EQ(ultimaLinea(r.Errores),
              "EMPLEADOS: --detectar no pudo decidir y no se escribió nada: ALTA: ningún valor "
              "pasa de 12 y nada en el archivo dice si el día va primero (líneas 1 y 2): "
              "DD/MM/YYYY o MM/DD/YYYY; dé --formato-fecha-columna ALTA=MASCARA, o "
              "--aceptar-conjetura para DD/MM/YYYY\n");
    EXPECT_NE(r.Errores.find("sin decidir: ALTA: ningún valor pasa de 12 y nada en el archivo "
                            "dice si el día va primero (líneas 1 y 2): DD/MM/YYYY o MM/DD/YYYY\n"
                            "registros cortos: ninguno\n"
                            "sin decidir: 1 duda; se decide con la opción que nombra cada una o "
                            "con --aceptar-conjetura, que toma lo primero\n"),
              std::string::npos)
        << r.Errores;
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));

    // The user says which it is, or takes the guess.
    const TResultado dada =
        generar("EMPLEADOS", ruta, {"--formato-fecha-columna", "ALTA=MM/DD/YYYY"});
    ASSERT_EQ(dada.Estado, 0) << dada.Errores;
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("ALTA   DATE \"MM/DD/YYYY\""),
              std::string::npos);
    const TResultado conjetura = generar("EMPLEADOS", ruta, {"--aceptar-conjetura"});
    ASSERT_EQ(conjetura.Estado, 0) << conjetura.Errores;
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("ALTA   DATE \"DD/MM/YYYY\""),
              std::string::npos);

    // comprobar checks by the guess and says the same with a status of its own.
    const TResultado c =
        ejecutar({"comprobar", "--tabla", "EMPLEADOS", "--archivo-plano", ruta, "--detectar"});
    EXPECT_EQ(c.Estado, 3) << c.Salida;
    EXPECT_NE(c.Salida.find(" 0 se rechazarían\n"), std::string::npos) << c.Salida;

    // The README's other file: decimal commas beside the dates say day first.
    const TResultado europeo = generar(
        "EMPLEADOS",
        plano("1;Ana P\xC3\xA9rez;1.234,50;03/04/2025\n2;Luis G\xC3\xB3mez;980,00;05/06/2025\n"));
    ASSERT_EQ(europeo.Estado, 0) << europeo.Errores;
    EXPECT_NE(europeo.Errores.find("ALTA: DD/MM/YYYY (2 valores); ningún valor pasa de 12; el día "
                                  "primero, como en el resto del archivo\n"),
              std::string::npos)
        << europeo.Errores;
}

TEST_F(Deteccion, AHeaderOrThousandsNotToldApartAreNamedWithTheirLines) {
    const TResultado cabecera =
        generar("EMPLEADOS", plano("Codigo;Nombre;3;Fecha de alta\n1;Ana;3;31/12/2024\n"));
    EXPECT_EQ(cabecera.Estado, 3);
    EXPECT_EQ(ultimaLinea(cabecera.Errores),
              "EMPLEADOS: --detectar no pudo decidir y no se escribió nada: la primera línea no "
              "se distingue de un registro: lleva palabras donde los demás números o fechas, "
              "pero un valor de dato en IMPORTE (líneas 1 y 2); dé --cabecera o --saltar N, o "
              "--aceptar-conjetura para la primera línea es una cabecera\n");
    EXPECT_EQ(generar("EMPLEADOS", plano("Codigo;Nombre;3;Fecha de alta\n1;Ana;3;31/12/2024\n"),
                      {"--cabecera"})
                  .Estado,
              0);

    const std::string millares = plano("1;Ana;1,234;31/12/2024\n2;Eva;250,000;13/01/2025\n");
    const TResultado r = generar("EMPLEADOS", millares);
    EXPECT_EQ(r.Estado, 3);
    EXPECT_EQ(ultimaLinea(r.Errores),
              "EMPLEADOS: --detectar no pudo decidir y no se escribió nada: IMPORTE: valores como "
              "1,234 pueden llevar coma de millar o coma decimal (líneas 1 y 2), y el archivo "
              "escribe fechas con el día primero o comas decimales; dé --coma-decimal si son "
              "decimales, o --aceptar-conjetura para comas de millar\n");
    ASSERT_EQ(generar("EMPLEADOS", millares, {"--coma-decimal"}).Estado, 0);
    EXPECT_NE(readFile(m_dir / "out/EMPLEADOS.ctl").find("IMPORTE" + comaImporte),
              std::string::npos);
}

TEST_F(Deteccion, UTF16IsRefusedWithAClearMessage) {
    const std::string ruta = plano(std::string("\xFF\xFE"
                                               "1\0;\0A\0\n\0",
                                               10));
    const TResultado r = generar("EMPLEADOS", ruta);
    EXPECT_EQ(r.Estado, 1);
    EXPECT_EQ(r.Errores, "EMPLEADOS: el archivo plano está en UTF-16 (empieza por la marca de "
                         "orden de bytes FF FE): --detectar lee archivos de un byte por carácter "
                         "y UTF-8; conviértalo a UTF-8 o dé sin --detectar --juego-caracteres "
                         "UTF16 y las demás opciones\n");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
}

TEST_F(DeteccionOracle, EachTimestampColumnKeepsItsMaskAndAGivenOneWins) {
    fake().addColumn("SCOTT", "DOS", "CREADO", "TIMESTAMP(6)");
    fake().addColumn("SCOTT", "DOS", "CAMBIADO", "TIMESTAMP(6)");
    const std::string ruta = m_dir / "plano.txt";
    writeFile(ruta, "2024-01-31 10:00:00.5;13/01/2024 09:30:00.25\n");
    const std::vector<std::string> orden = {
        "generar", "--alias",   "PRODUCCION", "--tabla",      "DOS",         "--archivo-plano",
        ruta,      "--usuario", "CARGA",      "--directorio", m_dir / "out", "--detectar"};
    const TResultado r = ejecutar(orden);
    ASSERT_EQ(r.Estado, 0) << r.Errores;
    std::string control = readFile(m_dir / "out/DOS.ctl");
    EXPECT_NE(
        control.find(conFinDeLinea("CREADO   TIMESTAMP \"YYYY-MM-DD HH24:MI:SS.FF\",\n"
                                   "        CAMBIADO   TIMESTAMP \"DD/MM/YYYY HH24:MI:SS.FF\"")),
        std::string::npos)
        << control;
    std::vector<std::string> dada = orden;
    dada.insert(dada.end(), {"--formato-timestamp", "YYYY-MM-DD HH24:MI:SS.FF6"});
    ASSERT_EQ(ejecutar(dada).Estado, 0);
    control = readFile(m_dir / "out/DOS.ctl");
    EXPECT_NE(
        control.find(conFinDeLinea("CREADO   TIMESTAMP \"YYYY-MM-DD HH24:MI:SS.FF6\",\n"
                                   "        CAMBIADO   TIMESTAMP \"YYYY-MM-DD HH24:MI:SS.FF6\"")),
        std::string::npos)
        << control;
}
