#include "generation/LecturaControl.h"
#include "generation/ArchivoControl.h"
#include "generation/DecisionCarga.h"
#include "support/DatosCompletos.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using database::FieldType;
using runtime::HostProfile;

namespace {

const TTablaCarga tabla{"\"Pedidos Mixto\"",
                        {{"CODIGO", FieldType::ftInteger, 0, "CODIGO"},
                         {"\"Nombre\"", FieldType::ftString, 4000, "Nombre"},
                         {"IMPORTE", FieldType::ftBCD, 0, "IMPORTE"},
                         {"ALTA", FieldType::ftDate, 0, "ALTA"},
                         {"MOMENTO", FieldType::ftDateTime, 0, "MOMENTO", true}}};

} // namespace

// What generar writes, read back: the reading it tells the loader is the one the check uses.
TEST(LecturaControl, WhatTheWriterWritesReadsBackAsTheSameReading) {
    TempDir dir;
    TDatosGeneracion datos = datosCompletos(dir.path());
    datos.Terminador = 3;
    TOpcionesControl opciones;
    opciones.Saltar = 2;
    opciones.JuegoCaracteres = "AL32UTF8";
    opciones.FinDeRegistroCrLf = true;
    opciones.ArchivoMalo = "/datos/e.bad";
    opciones.Metodo = TMetodoCarga::truncate;
    opciones.TrailingNullcols = true;
    opciones.FormatosColumna["ALTA"] = "YYYY-MM-DD";
    opciones.FormatoTimestamp = "YYYY-MM-DD HH24:MI:SS.FF";
    opciones.ColumnasComaDecimal = {"IMPORTE"};
    for (const HostProfile* perfil : {&HostProfile::windows(), &HostProfile::posix()}) {
        EscribirArchivoControl(datos, tabla, opciones, *perfil);
        const TControlLeido leido = LeerArchivoControl(readFile(datos.ArchivoControl));
        EXPECT_EQ(leido.Tabla, "Pedidos Mixto");
        EXPECT_EQ(leido.ArchivoPlano, datos.ArchivoPlano);
        const TFormaRegistros forma = FormaDeControl(leido, *perfil);
        const TFormaRegistros esperada = FormaRegistros(datos, opciones, *perfil);
        EXPECT_EQ(forma.Terminador, esperada.Terminador);
        EXPECT_EQ(forma.Comillas, esperada.Comillas);
        EXPECT_EQ(forma.FinCrLf, esperada.FinCrLf);
        EXPECT_EQ(forma.FinDelCargador, esperada.FinDelCargador);
        EXPECT_EQ(forma.Saltar, esperada.Saltar);
        EXPECT_EQ(forma.JuegoCaracteres, esperada.JuegoCaracteres);
        const std::vector<TTratamiento> deControl = TratamientosDeControl(leido, tabla);
        const std::vector<TTratamiento> decididos = Tratamientos(tabla, datos, opciones);
        ASSERT_EQ(deControl.size(), decididos.size());
        for (std::size_t i = 0; i < decididos.size(); ++i) {
            SCOPED_TRACE(decididos[i].Columna.Nombre);
            EXPECT_EQ(deControl[i].Columna.Nombre, decididos[i].Columna.Nombre);
            EXPECT_EQ(deControl[i].Timestamp, decididos[i].Timestamp);
            EXPECT_EQ(deControl[i].Mascara, decididos[i].Mascara);
            EXPECT_EQ(deControl[i].Numero.ModeloComaDecimal, decididos[i].Numero.ModeloComaDecimal);
            EXPECT_EQ(deControl[i].LongitudCampo, decididos[i].LongitudCampo);
            EXPECT_EQ(deControl[i].PuedeFaltar, decididos[i].PuedeFaltar);
        }
    }
}

TEST(LecturaControl, AHandEditWithinTheSameClausesAndWhatIsRefused) {
    const TControlLeido leido = LeerArchivoControl(
        "-- a hand edit\nload data infile '/d/e.txt'\ninto table scott.emp replace\n"
        "fields terminated by ','\n(\n  codigo, nombre char(300),\n  alta date 'DD/MM/YYYY')\n");
    EXPECT_EQ(leido.Tabla, "SCOTT.EMP");
    EXPECT_EQ(leido.Terminador, ',');
    EXPECT_FALSE(leido.Comillas);
    ASSERT_EQ(leido.Campos.size(), 3u);
    EXPECT_EQ(leido.Campos[1].Longitud, 300u);
    EXPECT_EQ(leido.Campos[2].Mascara, "DD/MM/YYYY");

    // Utilities, "OPTIONS Clause" (SKIP, BINDSIZE, READSIZE, in any order) and "Datetime and
    // Interval Data Types" (TIMESTAMP WITH [LOCAL] TIME ZONE "mask"), as a long record or a
    // column with a zone has them written.
    const TControlLeido opciones = LeerArchivoControl(
        "OPTIONS (BINDSIZE=300263, SKIP=2, READSIZE=300263)\nLOAD DATA\nINFILE 'e.txt'\n"
        "INTO TABLE T APPEND\nFIELDS TERMINATED BY ';'\n(A TIMESTAMP WITH TIME ZONE "
        "\"YYYY-MM-DD HH24:MI TZH:TZM\", B TIMESTAMP WITH LOCAL TIME ZONE \"YYYY TZH:TZM\")\n");
    EXPECT_EQ(opciones.Saltar, 2u);
    ASSERT_EQ(opciones.Campos.size(), 2u);
    EXPECT_EQ(opciones.Campos[0].Clausula, TCampoControl::TClausula::timestamp);
    EXPECT_EQ(opciones.Campos[0].Mascara, "YYYY-MM-DD HH24:MI TZH:TZM");
    EXPECT_EQ(opciones.Campos[1].Clausula, TCampoControl::TClausula::timestamp);

    const std::string base = "LOAD DATA\nINFILE \"/d/e.txt\"\nINTO TABLE T APPEND\n"
                             "FIELDS TERMINATED BY \";\"\n";
    const struct {
        std::string texto;
        std::string mensaje;
    } casos[] = {
        {base + "WHEN (1) = 'A'\n(A)",
         "línea 5: se esperaba \"(\", no WHEN; comprobar solo lee las "
         "cláusulas que generar escribe"},
        {base + "(A NULLIF A=BLANKS)",
         "línea 5: se esperaba \")\", no NULLIF; comprobar solo lee las "
         "cláusulas que generar escribe"},
        {base + "(A \"UPPER(:A)\")", "línea 5: se esperaba la conversión de números que "
                                     "generar escribe, no UPPER(:A); comprobar solo lee las "
                                     "cláusulas que generar escribe"},
        {"LOAD DATA\nINFILE \"/d/e.txt\" \"fix 80\"\n", "línea 2: se esperaba \"str '\\r\\n'\", no "
                                                        "fix 80; comprobar solo lee las cláusulas "
                                                        "que generar escribe"},
        {base + "(A", "línea 5: se esperaba \")\", y el archivo se acaba"},
        {"OPTIONS (ROWS=64)\n" + base, "línea 1: se esperaba SKIP, BINDSIZE o READSIZE, no ROWS; "
                                       "comprobar solo lee las cláusulas que generar escribe"},
        {"LOAD DATA\nINFILE \"/d/e.txt", "línea 2: unas comillas no se cierran"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mensajeDe([&] { LeerArchivoControl(c.texto); }), c.mensaje) << c.texto;

    const TControlLeido otra = LeerArchivoControl(base + "(CODIGO, NADA)");
    EXPECT_EQ(mensajeDe([&] { TratamientosDeControl(otra, tabla); }),
              "la tabla no tiene la columna NADA del archivo de control");
}
