#include "database/Engine.h"
#include "database/LoginPrompt.h"
#include "generation/ArchivoBatch.h"
#include "generation/ArchivoControl.h"
#include "generation/EscribirArchivos.h"
#include "generation/Validacion.h"
#include "support/DatosCompletos.h"
#include "support/FakeOracle.h"
#include "support/FinDeLinea.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using database::FieldType;
using runtime::HostProfile;

namespace {

// One column of every kind an option changes, as the describe step names them.
const TTablaCarga tabla{"EMPLEADOS",
                        {{"CODIGO", FieldType::ftInteger, 0, "CODIGO"},
                         {"IMPORTE", FieldType::ftBCD, 0, "IMPORTE"},
                         {"PESO", FieldType::ftFloat, 0, "PESO"},
                         {"NOMBRE", FieldType::ftString, 40, "NOMBRE"},
                         {"ALTA", FieldType::ftDate, 0, "ALTA"},
                         {"CAMBIO", FieldType::ftDateTime, 0, "CAMBIO", true},
                         {"NOTAS", FieldType::ftMemo, 0, "NOTAS"},
                         {"\"Fecha Entrega\"", FieldType::ftDateTime, 0, "Fecha Entrega"},
                         {"\"Año\"", FieldType::ftInteger, 0, "Año"}}};

// The file without options, which the window writes.
const std::string sinOpciones = "LOAD DATA\n"
                                "INFILE \"/datos/emple.txt\"\n"
                                "INTO TABLE EMPLEADOS APPEND\n"
                                "FIELDS TERMINATED BY \";\"\n"
                                "OPTIONALLY ENCLOSED BY '\"'\n"
                                "(\n"
                                "        CODIGO,\n"
                                "        IMPORTE,\n"
                                "        PESO,\n"
                                "        NOMBRE,\n"
                                "        ALTA   DATE \"DD/MM/YYYY\",\n"
                                "        CAMBIO   DATE \"DD/MM/YYYY\",\n"
                                "        NOTAS,\n"
                                "        \"Fecha Entrega\"   DATE \"DD/MM/YYYY\",\n"
                                "        \"Año\"  )\n";

// Each replacement changes the first place its text stands in the file without options.
std::string cambiado(std::string texto,
                     const std::vector<std::pair<std::string, std::string>>& cambios) {
    for (const auto& [antes, despues] : cambios) {
        const std::size_t en = texto.find(antes);
        if (en == std::string::npos)
            return "no está: " + antes;
        texto.replace(en, antes.size(), despues);
    }
    return texto;
}

// Utilities, "Applying SQL Operators to Fields"; SQL Language Reference, "Number Format Models":
// D is the decimal character NLS_NUMERIC_CHARACTERS names, and the model has no G, so that a dot
// left in the value is no number. The columns above declare no precision: 38 digits a side.
const std::string modeloAmplio = std::string(38, '9') + "D" + std::string(38, '9');

const std::string comaDecimal(const std::string& variable,
                              const std::string& modelo = modeloAmplio) {
    const std::string v = ":" + variable;
    return " \"TO_NUMBER(CASE WHEN REGEXP_LIKE(" + v +
           ", '^ *-?[0-9]{1,3}([.][0-9]{3})+(,[0-9]*)? *$') THEN REPLACE(" + v + ", '.') ELSE " +
           v + " END, '" + modelo + "', 'NLS_NUMERIC_CHARACTERS='',.''')\"";
}

} // namespace

TEST(OpcionesControl, EachOptionAddsItsClauseWhereTheLoaderReadsIt) {
    struct Caso {
        const char* nombre;
        std::function<void(TOpcionesControl&)> opcion;
        std::vector<std::pair<std::string, std::string>> cambios;
    };
    const Caso casos[] = {
        {"none", [](auto&) {}, {}},
        {"header",
         [](auto& o) { o.Saltar = 1; },
         {{"LOAD DATA\n", "OPTIONS (SKIP=1)\nLOAD DATA\n"}}},
        {"skip three", [](auto& o) { o.Saltar = 3; }, {{"LOAD", "OPTIONS (SKIP=3)\nLOAD"}}},
        {"trailing nullcols",
         [](auto& o) { o.TrailingNullcols = true; },
         {{"'\"'\n(\n", "'\"'\nTRAILING NULLCOLS\n(\n"}}},
        {"insert", [](auto& o) { o.Metodo = TMetodoCarga::insert; }, {{" APPEND\n", " INSERT\n"}}},
        {"replace",
         [](auto& o) { o.Metodo = TMetodoCarga::replace; },
         {{" APPEND\n", " REPLACE\n"}}},
        {"truncate",
         [](auto& o) { o.Metodo = TMetodoCarga::truncate; },
         {{" APPEND\n", " TRUNCATE\n"}}},
        {"character set",
         [](auto& o) { o.JuegoCaracteres = "AL32UTF8"; },
         {{"LOAD DATA\n", "LOAD DATA\nCHARACTERSET AL32UTF8\n"}}},
        {"windows records",
         [](auto& o) { o.FinDeRegistroCrLf = true; },
         {{"emple.txt\"\n", "emple.txt\" \"str '\\r\\n'\"\n"}}},
        {"bad and discard files",
         [](auto& o) {
             o.ArchivoMalo = "/cargas/emple.bad";
             o.ArchivoDescartes = "/cargas/emple dsc";
         },
         {{"emple.txt\"\n",
           "emple.txt\"\nBADFILE \"/cargas/emple.bad\"\nDISCARDFILE \"/cargas/emple dsc\"\n"}}},
        {"a column's own mask",
         [](auto& o) {
             o.FormatosColumna = {{"ALTA", "YYYY-MM-DD"}, {"Fecha Entrega", "DD.MM.YY HH24:MI"}};
         },
         {{"ALTA   DATE \"DD/MM/YYYY\"", "ALTA   DATE \"YYYY-MM-DD\""},
          {"\"Fecha Entrega\"   DATE \"DD/MM/YYYY\"",
           "\"Fecha Entrega\"   DATE \"DD.MM.YY HH24:MI\""}}},
        {"timestamp columns",
         [](auto& o) { o.FormatoTimestamp = "YYYY-MM-DD HH24:MI:SS.FF"; },
         {{"CAMBIO   DATE \"DD/MM/YYYY\"", "CAMBIO   TIMESTAMP \"YYYY-MM-DD HH24:MI:SS.FF\""}}},
        {"a timestamp column's own mask",
         [](auto& o) {
             o.FormatoTimestamp = "YYYY-MM-DD HH24:MI:SS.FF";
             o.FormatosColumna = {{"CAMBIO", "DD/MM/YYYY HH24:MI:SS.FF3"}};
         },
         {{"CAMBIO   DATE \"DD/MM/YYYY\"", "CAMBIO   TIMESTAMP \"DD/MM/YYYY HH24:MI:SS.FF3\""}}},
        {"decimal comma on every number column",
         [](auto& o) { o.ComaDecimal = true; },
         {{"CODIGO,", "CODIGO" + comaDecimal("CODIGO") + ","},
          {"IMPORTE,", "IMPORTE" + comaDecimal("IMPORTE") + ","},
          {"PESO,", "PESO" + comaDecimal("PESO") + ","},
          {"\"Año\"  )", "\"Año\"" + comaDecimal("\\\"Año\\\"") + "  )"}}},
        {"decimal comma on one column",
         [](auto& o) {
             o.ColumnasComaDecimal = {"IMPORTE", "NOMBRE"};
         },
         {{"IMPORTE,", "IMPORTE" + comaDecimal("IMPORTE") + ","}}},
        {"lob length",
         [](auto& o) { o.LongitudLob = 100000; },
         {{"NOTAS,", "NOTAS CHAR(100000),"}}},
        {"script options leave the control file alone",
         [](auto& o) {
             o.Errores = 0;
             o.Login = TLoginCargador::cartera;
         },
         {}},
    };
    TempDir dir;
    for (const auto& c : casos) {
        auto datos = datosCompletos(dir.path());
        datos.ArchivoControl = dir / "t.ctl";
        TOpcionesControl opciones;
        c.opcion(opciones);
        EscribirArchivoControl(datos, tabla, opciones, HostProfile::posix());
        EXPECT_EQ(readFile(dir / "t.ctl"), cambiado(sinOpciones, c.cambios)) << c.nombre;
    }
}

TEST(OpcionesControl, AllTogetherInTheLoadersOrderWithTheHostsLineEnd) {
    TOpcionesControl o;
    o.Saltar = 1;
    o.JuegoCaracteres = "WE8ISO8859P1";
    o.FinDeRegistroCrLf = true;
    o.ArchivoMalo = "C:\\CARGAS\\EMPLE.BAD";
    o.ArchivoDescartes = "C:\\CARGAS\\EMPLE.DSC";
    o.Metodo = TMetodoCarga::truncate;
    o.TrailingNullcols = true;
    TempDir dir;
    auto datos = datosCompletos(dir.path());
    datos.ArchivoControl = dir / "t.ctl";
    datos.IncluirOptionally = false;
    EscribirArchivoControl(datos, {"EMPLEADOS", {{"CODIGO", FieldType::ftInteger}}}, o,
                           HostProfile::windows());
    EXPECT_EQ(readFile(dir / "t.ctl"),
              "OPTIONS (SKIP=1)\r\nLOAD DATA\r\nCHARACTERSET WE8ISO8859P1\r\n"
              "INFILE \"/datos/emple.txt\" \"str '\\r\\n'\"\r\n"
              "BADFILE \"C:\\CARGAS\\EMPLE.BAD\"\r\nDISCARDFILE \"C:\\CARGAS\\EMPLE.DSC\"\r\n"
              "INTO TABLE EMPLEADOS TRUNCATE\r\nFIELDS TERMINATED BY \";\"\r\n"
              "TRAILING NULLCOLS\r\n(\r\n        CODIGO  )\r\n");
}

TEST(OpcionesControl, TheScriptsErrorsAndLoginWithoutThePassword) {
    struct Caso {
        std::function<void(TOpcionesControl&)> opcion;
        std::string linea;
    };
    const Caso casos[] = {
        {[](auto&) {},
         "sqlldr errors=32000 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl log=EMPLEADOS.log"},
        {[](auto& o) { o.Errores = 0; },
         "sqlldr errors=0 userid=SCOTT/tiger@ORCL control=EMPLEADOS.ctl log=EMPLEADOS.log"},
        {[](auto& o) { o.Login = TLoginCargador::pedir; },
         "sqlldr errors=32000 userid=SCOTT@ORCL control=EMPLEADOS.ctl log=EMPLEADOS.log"},
        {[](auto& o) {
             o.Login = TLoginCargador::cartera;
             o.Errores = 50;
         },
         "sqlldr errors=50 userid=/@ORCL control=EMPLEADOS.ctl log=EMPLEADOS.log"},
    };
    for (const auto& c : casos) {
        TOpcionesControl opciones;
        c.opcion(opciones);
        EXPECT_EQ(LineaBatch(datosCompletos("."), HostProfile::posix(), opciones), c.linea);
        EXPECT_EQ(LineaBatch(datosCompletos("."), HostProfile::windows(), opciones), "@" + c.linea);
    }
    // The login is still one word of the shell, whatever the server holds.
    TOpcionesControl pedir;
    pedir.Login = TLoginCargador::pedir;
    auto datos = datosCompletos(".");
    datos.Servidor = "host:1521/ORCL PDB";
    EXPECT_NE(
        LineaBatch(datos, HostProfile::posix(), pedir).find(" userid='SCOTT@host:1521/ORCL PDB' "),
        std::string::npos);
}

TEST(OpcionesControl, ALoginWithoutPasswordNeedsNone) {
    auto datos = datosCompletos("/tmp");
    datos.Password = "";
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos); }), "Password no válido");
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos, TLoginCargador::pedir); }), "sin error");
    datos.Usuario = "";
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos, TLoginCargador::pedir); }), "Usuario no válido");
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos, TLoginCargador::cartera); }), "sin error");
    datos.Servidor = "";
    EXPECT_EQ(mensajeDe([&] { ValidarDatos(datos, TLoginCargador::cartera); }),
              "Servidor no válido");
}

TEST(OpcionesControl, ValuesTheControlFileCannotHoldAreRefused) {
    struct Caso {
        std::function<void(TOpcionesControl&)> opcion;
        std::string mensaje;
    };
    const Caso casos[] = {
        {[](auto&) {}, "sin error"},
        {[](auto& o) { o.ArchivoMalo = "/x/\"malo\".bad"; },
         "La ruta del archivo malo no puede llevar comillas dobles ni saltos de línea"},
        {[](auto& o) { o.ArchivoDescartes = "/x.dsc\nINTO TABLE OTRA"; },
         "La ruta del archivo de descartes no puede llevar comillas dobles ni saltos de línea"},
        {[](auto& o) { o.FormatoTimestamp = "YYYY\"FF"; },
         "El formato de timestamp no puede llevar saltos de línea ni comillas dobles sueltas o "
         "junto a una barra inversa"},
        // Oracle's quoted text, which the control file writes with the loader's escape.
        {[](auto& o) { o.FormatoTimestamp = "YYYY-MM-DD\"T\"HH24:MI:SS"; }, "sin error"},
        {[](auto& o) { o.FormatoTimestamp = "YYYY\\\"T\""; },
         "El formato de timestamp no puede llevar saltos de línea ni comillas dobles sueltas o "
         "junto a una barra inversa"},
        {[](auto& o) { o.JuegoCaracteres = "UTF8 INFILE"; },
         "Juego de caracteres no válido: UTF8 INFILE"},
        {[](auto& o) { o.JuegoCaracteres = "ZHS16GBK"; }, "sin error"},
        // Globalization Support Guide, "Locale Data": LATIN1 is no Oracle name, and the loader
        // stops at a CHARACTERSET it does not know.
        {[](auto& o) { o.JuegoCaracteres = "LATIN1"; }, "Juego de caracteres no válido: LATIN1"},
        {[](auto& o) { o.JuegoCaracteres = "UTF-8"; }, "Juego de caracteres no válido: UTF-8"},
        {[](auto& o) { o.JuegoCaracteres = "we8mswin1252"; }, "sin error"},
        // Utilities, "LOB Data in Delimited Fields": up to 2 gigabytes.
        {[](auto& o) { o.LongitudLob = 2147483647; }, "sin error"},
        {[](auto& o) { o.LongitudLob = 2147483648; },
         "La longitud de los LOB pasa de la que el cargador admite, 2147483647 bytes"},
        // Utilities, "Backslash Escape Character": the closing quote after a backslash may be
        // read as a quote inside the string; backslashes elsewhere stay.
        {[](auto& o) { o.ArchivoMalo = "C:\\CARGAS\\"; },
         "La ruta del archivo malo no puede acabar en una barra invertida"},
        {[](auto& o) { o.ArchivoMalo = "C:\\CARGAS\\EMPLE.BAD"; }, "sin error"},
        {[](auto& o) { o.ArchivoDescartes = "\\\\srv\\cargas\\"; },
         "La ruta del archivo de descartes no puede acabar en una barra invertida"},
        {[](auto& o) { o.FormatoTimestamp = "YYYY-MM-DD HH24:MI:SS.FF\\"; },
         "El formato de timestamp no puede acabar en una barra invertida"},
        {[](auto& o) {
             o.FormatosColumna = {{"ALTA", "DD/MM/YYYY\\"}};
         },
         "El formato de fecha de la columna ALTA no puede acabar en una barra invertida"},
        {[](auto& o) {
             o.FormatosColumna = {{"BAJA", "DD"}};
         },
         "La tabla no tiene la columna BAJA"},
        // The name as the database reports it, not as the control file writes it.
        {[](auto& o) {
             o.FormatosColumna = {{"\"Fecha Entrega\"", "DD"}};
         },
         "La tabla no tiene la columna \"Fecha Entrega\""},
        {[](auto& o) {
             o.FormatosColumna = {{"alta", "DD"}};
         },
         "La tabla no tiene la columna alta"},
        {[](auto& o) {
             o.FormatosColumna = {{"NOMBRE", "DD"}};
         },
         "La columna NOMBRE no es de fecha"},
        {[](auto& o) {
             o.FormatosColumna = {{"ALTA", " "}};
         },
         "Formato de fecha no válido para la columna ALTA"},
        {[](auto& o) {
             o.FormatosColumna = {{"ALTA", "DD\"MM"}};
         },
         "El formato de fecha de la columna ALTA no puede llevar saltos de línea ni comillas "
         "dobles sueltas o junto a una barra inversa"},
        {[](auto& o) {
             o.FormatosColumna = {{"Fecha Entrega", "DD\rMM"}};
         },
         "El formato de fecha de la columna Fecha Entrega no puede llevar saltos de línea ni "
         "comillas dobles sueltas o junto a una barra inversa"},
    };
    for (const auto& c : casos) {
        TOpcionesControl opciones;
        c.opcion(opciones);
        EXPECT_EQ(mensajeDe([&] { ComprobarOpcionesControl(opciones, tabla); }), c.mensaje);
    }
}

namespace {

class LoginScott : public database::LoginPrompt {
public:
    bool prompt(const std::string&, database::Credentials& credentials) override {
        credentials.password = "tiger";
        return true;
    }
};

// The options through the spine, on the fake Oracle client: TIMESTAMP columns are told apart
// from DATE there, and an unknown column stops the run before the disk.
class OpcionesOracle : public OracleEngineTest {
protected:
    void SetUp() override {
        OracleEngineTest::SetUp();
        database::Engine::instance().setLoginPrompt(&m_login);
        fake().addColumn("SCOTT", "CARGAS", "ID", "NUMBER(9)");
        fake().addColumn("SCOTT", "CARGAS", "ALTA", "DATE");
        fake().addColumn("SCOTT", "CARGAS", "CAMBIO", "TIMESTAMP(6)");
        fake().addColumn("SCOTT", "CARGAS", "ZONA", "TIMESTAMP(3) WITH TIME ZONE");
        fake().addColumn("SCOTT", "CARGAS", "NOTAS", "CLOB");
        fake().addColumn("SCOTT", "CARGAS", "IMPORTE", "NUMBER(12,2)");
        std::filesystem::create_directory(m_dir / "out");
        m_datos = datosCompletos(m_dir / "out");
        m_datos.Alias = "PRODUCCION";
        m_datos.Tabla = "CARGAS";
        m_datos.ArchivoControl = m_dir / "out/CARGAS.ctl";
    }

    LoginScott m_login;
    TDatosGeneracion m_datos;
    database::Query m_consulta;
};

} // namespace

TEST_F(OpcionesOracle, TimestampLobAndNumberColumnsGetTheirClauses) {
    TOpcionesControl opciones;
    opciones.FormatoTimestamp = "YYYY-MM-DD HH24:MI:SS.FF";
    opciones.LongitudLob = 20000;
    opciones.ColumnasComaDecimal = {"IMPORTE"};
    opciones.Login = TLoginCargador::cartera;
    m_datos.Password = "";
    EscribirArchivos(m_consulta, m_datos, opciones);
    EXPECT_EQ(readFile(m_dir / "out/CARGAS.ctl"),
              conFinDeLinea("LOAD DATA\nINFILE \"/datos/emple.txt\"\nINTO TABLE CARGAS APPEND\n"
                            "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
                            "        ID,\n"
                            "        ALTA   DATE \"DD/MM/YYYY\",\n"
                            "        CAMBIO   TIMESTAMP \"YYYY-MM-DD HH24:MI:SS.FF\",\n"
                            "        ZONA   TIMESTAMP WITH TIME ZONE \"YYYY-MM-DD "
                            "HH24:MI:SS.FF TZH:TZM\",\n"
                            "        NOTAS CHAR(20000),\n"
                            "        IMPORTE" +
                            comaDecimal("IMPORTE", "9999999999D99") + "  )\n"));
    EXPECT_EQ(readFile(m_dir / ("out/CARGAS" + HostProfile::native().batchExtension)),
              lineaDeBatch("sqlldr errors=32000 userid=/@ORCL control=CARGAS.ctl "
                           "log=CARGAS.log\n"));
}

TEST_F(OpcionesOracle, WithoutOptionsTimestampsKeepTheCommonDateMask) {
    EscribirArchivos(m_consulta, m_datos);
    const std::string control = readFile(m_dir / "out/CARGAS.ctl");
    EXPECT_NE(control.find(conFinDeLinea("        CAMBIO   DATE \"DD/MM/YYYY\",\n"
                                         "        ZONA   DATE \"DD/MM/YYYY\",\n"
                                         "        NOTAS,\n        IMPORTE  )\n")),
              std::string::npos);
}

TEST_F(OpcionesOracle, AnUnknownColumnStopsTheRunBeforeTheDisk) {
    TOpcionesControl opciones;
    opciones.FormatosColumna = {{"BAJA", "YYYY"}};
    EXPECT_EQ(mensajeDe([&] { EscribirArchivos(m_consulta, m_datos, opciones); }),
              "La tabla no tiene la columna BAJA");
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "out"));
}

// Through the spine on the fake client: each number column's model from its precision and scale
// (SQL Language Reference, "NUMBER Data Type"), wide for a NUMBER of no fixed precision and a
// binary float; TIMESTAMP WITH LOCAL TIME ZONE read with its zone (Utilities, "Datetime and
// Interval Data Types").
TEST_F(OpcionesOracle, EachNumberColumnGetsAModelThatHoldsItsValues) {
    fake().addColumn("SCOTT", "MEDIDAS", "PRECISO", "NUMBER(20,12)");
    fake().addColumn("SCOTT", "MEDIDAS", "LIBRE", "NUMBER");
    fake().addColumn("SCOTT", "MEDIDAS", "DOBLE", "BINARY_DOUBLE");
    fake().addColumn("SCOTT", "MEDIDAS", "LOCAL", "TIMESTAMP(6) WITH LOCAL TIME ZONE");
    m_datos.Tabla = "MEDIDAS";
    m_datos.ArchivoControl = m_dir / "out/MEDIDAS.ctl";
    TOpcionesControl opciones;
    opciones.ComaDecimal = true;
    opciones.FormatoTimestamp = "DD/MM/YYYY HH24:MI:SS";
    EscribirArchivos(m_consulta, m_datos, opciones);
    EXPECT_EQ(readFile(m_dir / "out/MEDIDAS.ctl"),
              conFinDeLinea("LOAD DATA\nINFILE \"/datos/emple.txt\"\nINTO TABLE MEDIDAS APPEND\n"
                            "FIELDS TERMINATED BY \";\"\nOPTIONALLY ENCLOSED BY '\"'\n(\n"
                            "        PRECISO" +
                            comaDecimal("PRECISO", "99999999D999999999999") +
                            ",\n"
                            "        LIBRE" +
                            comaDecimal("LIBRE") +
                            ",\n"
                            "        DOBLE" +
                            comaDecimal("DOBLE") +
                            ",\n"
                            "        LOCAL   TIMESTAMP WITH LOCAL TIME ZONE \"DD/MM/YYYY "
                            "HH24:MI:SS TZH:TZM\"  )\n"));
}
