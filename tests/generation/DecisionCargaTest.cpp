#include "generation/DecisionCarga.h"

#include <gtest/gtest.h>

using database::FieldType;

namespace {

// What reading a comma-separated Windows export with a header found.
TDeteccion Detectada() {
    TDeteccion d;
    d.Terminador = ',';
    d.Cabecera = true;
    d.CrLf = true;
    d.JuegoCaracteres = "WE8MSWIN1252";
    d.Fechas["ALTA"].Mascara = "DD/MM/YYYY";
    d.Fechas["MOMENTO"].Mascara = "YYYY-MM-DD HH24:MI:SS.FF";
    d.Fechas["MOMENTO"].Fraccion = true;
    d.Fechas["MOMENTO"].Timestamp = true;
    d.ComaDecimal["IMPORTE"] = 3;
    d.RegistrosCortos = 1;
    return d;
}

} // namespace

TEST(DecidirElecciones, DetectionFillsWhatWasNotGiven) {
    TDatosGeneracion datos;
    TOpcionesControl opciones;
    const TDeteccion d = Detectada();
    DecidirElecciones({}, &d, datos, opciones);
    EXPECT_EQ(datos.Terminador, 1);
    EXPECT_EQ(opciones.Saltar, 1u);
    EXPECT_TRUE(opciones.FinDeRegistroCrLf);
    EXPECT_EQ(opciones.JuegoCaracteres, "WE8MSWIN1252");
    EXPECT_EQ(opciones.FormatosColumna,
              (std::map<std::string, std::string>{{"ALTA", "DD/MM/YYYY"},
                                                  {"MOMENTO", "YYYY-MM-DD HH24:MI:SS.FF"}}));
    // The mask is the column's own: another TIMESTAMP column keeps its own.
    EXPECT_EQ(opciones.FormatoTimestamp, "");
    EXPECT_EQ(opciones.ColumnasTimestamp, std::set<std::string>{"MOMENTO"});
    EXPECT_EQ(opciones.ColumnasComaDecimal, std::set<std::string>{"IMPORTE"});
    EXPECT_TRUE(opciones.TrailingNullcols);
}

TEST(DecidirElecciones, AGivenChoiceAlwaysWins) {
    TEleccionesDadas dadas;
    dadas.Terminador = 0;
    dadas.IncluirOptionally = false;
    dadas.Saltar = 0;
    dadas.FinDeRegistroCrLf = false;
    dadas.JuegoCaracteres = "AL32UTF8";
    dadas.FormatosColumna["ALTA"] = "YYYY";
    dadas.FormatoTimestamp = "DD.MM.YYYY HH24:MI:SS.FF3";
    TDatosGeneracion datos;
    TOpcionesControl opciones;
    const TDeteccion d = Detectada();
    DecidirElecciones(dadas, &d, datos, opciones);
    EXPECT_EQ(datos.Terminador, 0);
    EXPECT_FALSE(datos.IncluirOptionally);
    EXPECT_EQ(opciones.Saltar, 0u);
    EXPECT_FALSE(opciones.FinDeRegistroCrLf);
    EXPECT_EQ(opciones.JuegoCaracteres, "AL32UTF8");
    EXPECT_EQ(opciones.FormatosColumna.at("ALTA"), "YYYY");
    EXPECT_EQ(opciones.FormatoTimestamp, "DD.MM.YYYY HH24:MI:SS.FF3");
    // The given TIMESTAMP mask beats the one detected.
    EXPECT_EQ(opciones.FormatosColumna.count("MOMENTO"), 0u);

    // The common mask given: no column takes a detected mask of its own.
    TEleccionesDadas comun;
    comun.FormatoFecha = "DD-MON-YY";
    TDatosGeneracion datosComun;
    TOpcionesControl opcionesComun;
    DecidirElecciones(comun, &d, datosComun, opcionesComun);
    EXPECT_EQ(datosComun.FormatoFecha, "DD-MON-YY");
    EXPECT_TRUE(opcionesComun.FormatosColumna.empty());
    EXPECT_EQ(opcionesComun.FormatoTimestamp, "");
}

TEST(Tratamientos, EachColumnsTreatmentIsDecidedOnce) {
    const TTablaCarga tabla{"T",
                            {{"NOTAS", FieldType::ftString, 4000, "NOTAS"},
                             {"NOMBRE", FieldType::ftString, 40, "NOMBRE"},
                             {"TEXTO", FieldType::ftMemo, 0, "TEXTO"},
                             {"ALTA", FieldType::ftDate, 0, "ALTA"},
                             {"BAJA", FieldType::ftDateTime, 0, "BAJA"},
                             {"MOMENTO", FieldType::ftDateTime, 0, "MOMENTO", true},
                             {"IMPORTE", FieldType::ftBCD, 0, "IMPORTE"},
                             {"CODIGO", FieldType::ftInteger, 0, "CODIGO"}}};
    TDatosGeneracion datos;
    datos.FormatoFecha = "DD/MM/YYYY";
    TOpcionesControl opciones;
    opciones.LongitudLob = 100000;
    opciones.FormatosColumna["ALTA"] = "YYYY-MM-DD";
    opciones.FormatoTimestamp = "YYYY-MM-DD HH24:MI:SS.FF";
    opciones.ColumnasComaDecimal = {"IMPORTE"};
    opciones.TrailingNullcols = true;
    const std::vector<TTratamiento> t = Tratamientos(tabla, datos, opciones);
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0].LongitudCampo, 4000u);
    EXPECT_EQ(t[1].LongitudCampo, 0u); // the loader's 255 hold it
    EXPECT_EQ(t[2].LongitudCampo, 100000u);
    EXPECT_EQ(t[3].Mascara, "YYYY-MM-DD");
    EXPECT_FALSE(t[3].Timestamp);
    EXPECT_EQ(t[4].Mascara, "DD/MM/YYYY");
    EXPECT_TRUE(t[5].Timestamp);
    EXPECT_EQ(t[5].Mascara, "YYYY-MM-DD HH24:MI:SS.FF");
    // A NUMBER without precision: every digit it can hold on either side of the comma.
    const std::string NumeroEntero = std::string(38, '9') + "D" + std::string(38, '9');
    EXPECT_EQ(t[6].Numero.ModeloComaDecimal, NumeroEntero);
    EXPECT_EQ(t[7].Numero.ModeloComaDecimal, "");
    for (const TTratamiento& c : t)
        EXPECT_TRUE(c.PuedeFaltar) << c.Columna.Nombre;
    EXPECT_EQ(t[0].Columna.Clase, TClaseColumna::texto);
    EXPECT_EQ(t[2].Columna.Clase, TClaseColumna::lob);
    EXPECT_EQ(t[6].Columna.Clase, TClaseColumna::numero);

    opciones.ComaDecimal = true;
    EXPECT_EQ(Tratamientos(tabla, datos, opciones)[7].Numero.ModeloComaDecimal, NumeroEntero);

    // Two TIMESTAMP columns, one with a detected mask of its own: the other keeps the common one.
    const TTablaCarga dos{"T",
                          {{"CREADO", FieldType::ftDateTime, 0, "CREADO", true},
                           {"CAMBIADO", FieldType::ftDateTime, 0, "CAMBIADO", true}}};
    TOpcionesControl detectadas;
    detectadas.FormatosColumna["CREADO"] = "YYYY-MM-DD HH24:MI:SS.FF";
    detectadas.ColumnasTimestamp = {"CREADO"};
    const std::vector<TTratamiento> cada = Tratamientos(dos, datos, detectadas);
    EXPECT_TRUE(cada[0].Timestamp);
    EXPECT_EQ(cada[0].Mascara, "YYYY-MM-DD HH24:MI:SS.FF");
    EXPECT_FALSE(cada[1].Timestamp);
    EXPECT_EQ(cada[1].Mascara, "DD/MM/YYYY");
}

TEST(DudasPendientes, AGivenChoiceSettlesItsDoubt) {
    TDeteccion d;
    d.Fechas["ALTA"].Mascara = "DD/MM/YYYY";
    d.Fechas["MOMENTO"].Timestamp = true;
    d.Dudas = {{TClaseDuda::cabecera, "WEIGHT", {1, 2}, "", ""},
               {TClaseDuda::diaMes, "ALTA", {2}, "DD/MM/YYYY", "MM/DD/YYYY"},
               {TClaseDuda::diaMes, "MOMENTO", {2}, "DD/MM/YYYY", "MM/DD/YYYY"},
               {TClaseDuda::millares, "IMPORTE", {3}, "", ""}};
    EXPECT_EQ(DudasPendientes({}, false, d).size(), 4u);
    TEleccionesDadas dadas;
    dadas.Saltar = 1;
    dadas.FormatosColumna["ALTA"] = "MM/DD/YYYY";
    dadas.FormatoTimestamp = "DD/MM/YYYY HH24:MI:SS";
    EXPECT_TRUE(DudasPendientes(dadas, true, d).empty());
    const std::vector<TDuda> quedan = DudasPendientes(dadas, false, d);
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(quedan[0].Columna, "IMPORTE");
}

TEST(FormaRegistros, TheRecordsAsTheControlFileDescribesThem) {
    TDatosGeneracion datos;
    datos.Terminador = 3;
    datos.IncluirOptionally = false;
    TOpcionesControl opciones;
    opciones.Saltar = 2;
    opciones.JuegoCaracteres = "AL32UTF8";
    const TFormaRegistros posix = FormaRegistros(datos, opciones, runtime::HostProfile::posix());
    EXPECT_EQ(posix.Terminador, '\t');
    EXPECT_FALSE(posix.Comillas);
    EXPECT_FALSE(posix.FinCrLf);
    EXPECT_EQ(posix.FinDelCargador, runtime::HostProfile::RecordEnd::lineFeed);
    EXPECT_EQ(posix.Saltar, 2u);
    EXPECT_EQ(posix.JuegoCaracteres, "AL32UTF8");
    EXPECT_EQ(FormaRegistros(datos, opciones, runtime::HostProfile::windows()).FinDelCargador,
              runtime::HostProfile::RecordEnd::firstFound);
    opciones.FinDeRegistroCrLf = true;
    EXPECT_TRUE(FormaRegistros(datos, opciones).FinCrLf);
    datos.Terminador = 7;
    EXPECT_FALSE(FormaRegistros(datos, opciones).Terminador);
}
