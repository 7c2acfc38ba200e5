#include "flatfile/Numero.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

const char* const invalido = "ORA-01722: invalid number";

} // namespace

// Oracle Database SQL Language Reference, "Numeric Literals" and "Implicit Data Conversion": the
// loader's own conversion takes the session's decimal character.
TEST(ErrorNumero, TheSessionsOwnConversion) {
    const TSesionCargador america;
    const TSesionCargador espana = TSesionCargador::DeNlsLang("SPANISH_SPAIN.WE8ISO8859P1");
    const TReglaNumero propia;
    const struct {
        const char* valor;
        const char* enAmerica;
        const char* enEspana;
    } casos[] = {
        {"12.5", nullptr, invalido},
        {"12,5", invalido, nullptr},
        {"-3", nullptr, nullptr},
        {"+3", nullptr, nullptr},
        {"1e3", nullptr, nullptr},
        {" 7 ", nullptr, nullptr},
        {".5", nullptr, invalido},
        {"1.234,50", invalido, invalido},
        {"abc", invalido, invalido},
        {"1.000,00 €", invalido, invalido},
        {"", nullptr, nullptr},
        {"5.", nullptr, invalido},
        {"+.5", nullptr, invalido},
        {".", invalido, invalido},
        {"-", invalido, invalido},
        {"+", invalido, invalido},
        {"--5", invalido, invalido},
        {"5-", invalido, invalido},
        {"1 5", invalido, invalido},
        {"1.2.3", invalido, invalido},
        {"1234567890123456", nullptr, nullptr},
        {"12345678901234567", nullptr, nullptr},
        {"123456789012345.", nullptr, invalido},
    };
    const TConversionNumero enAmerica(propia, america), enEspana(propia, espana);
    for (const auto& c : casos) {
        EXPECT_STREQ(ErrorNumero(c.valor, propia, america), c.enAmerica) << c.valor;
        EXPECT_STREQ(ErrorNumero(c.valor, propia, espana), c.enEspana) << c.valor;
        // With bytes readable past the value, digits and decimal characters that are not its.
        for (const char* relleno : {"5555555555555555", "................", ",,,,,,,,,,,,,,,,"}) {
            const std::string leido = std::string(c.valor) + relleno;
            const std::string_view valor(leido.data(), std::strlen(c.valor));
            EXPECT_STREQ(enAmerica.Error(valor, 16), c.enAmerica) << c.valor << relleno;
            EXPECT_STREQ(enEspana.Error(valor, 16), c.enEspana) << c.valor << relleno;
        }
    }
}

// TO_NUMBER(CASE WHEN the dots group thousands THEN REPLACE(:c, '.') ELSE :c END, model,
// 'NLS_NUMERIC_CHARACTERS='',.'''), as the control file writes a decimal comma: Oracle Database
// SQL Language Reference, "TO_NUMBER", "REGEXP_LIKE" and "Number Format Models" (9 a digit, D
// the decimal character, and no G: a group separator left in the value is refused). The dots go
// only where REGEXP_LIKE(:c, '^ *-?[0-9]{1,3}([.][0-9]{3})+(,[0-9]*)? *$') holds: one to three
// digits, then groups of a dot and three; any other dot stays, and 12.5 is refused, not read as
// 125.
TEST(ErrorNumero, TheDecimalCommaModel) {
    TReglaNumero coma;
    coma.ModeloComaDecimal = "9999D99";
    const TSesionCargador america;
    const struct {
        const char* valor;
        const char* error;
    } casos[] = {
        {"1.234,50", nullptr},  {"12,5", nullptr},
        {"7", nullptr},         {"-7", nullptr},
        {"", nullptr},          {"1.234", nullptr},
        {"-1.234,56", nullptr}, {" 1.234,5 ", nullptr},
        {"12.5", invalido},     {"1.000,00 €", invalido},
        {"1,2,3", invalido},    {"12345", invalido},
        {"1,234", invalido},    {"12.345.678", invalido},
        {"1.2345", invalido},   {"1.23", invalido},
        {"1234.567", invalido}, {".5", invalido},
        {"5.", invalido},       {"-.5", invalido},
        {".,5", invalido},      {"...", invalido},
        {"1 .234", invalido},   {"9.9.9.9,9.9", invalido},
        {"-", invalido},        {"- 5", invalido},
        {"99999,9", invalido},
    };
    for (const auto& c : casos)
        EXPECT_STREQ(ErrorNumero(c.valor, coma, america), c.error) << c.valor;
}

TEST(SesionCargador, FromNlsLang) {
    const TSesionCargador espana = TSesionCargador::DeNlsLang("SPANISH_SPAIN.AL32UTF8");
    EXPECT_EQ(espana.Idioma, TSesionCargador::TIdioma::espanol);
    EXPECT_EQ(espana.Decimal, ',');
    const TSesionCargador mexico = TSesionCargador::DeNlsLang("MEXICAN SPANISH_MEXICO.UTF8");
    EXPECT_EQ(mexico.Idioma, TSesionCargador::TIdioma::espanol);
    EXPECT_EQ(mexico.Decimal, '.');
    const TSesionCargador nada = TSesionCargador::DeNlsLang("");
    EXPECT_EQ(nada.Idioma, TSesionCargador::TIdioma::ingles);
    EXPECT_EQ(nada.Decimal, '.');
    EXPECT_EQ(TSesionCargador::DeNlsLang("american_germany").Decimal, ',');
}

// TO_NUMBER(REPLACE(:c, ','), model, 'NLS_NUMERIC_CHARACTERS=''.,'''), as the control file writes
// thousands commas: every comma dropped, a point the decimal character; a value of commas alone
// is an empty string, a null.
TEST(ErrorNumero, TheThousandsCommasModel) {
    TReglaNumero millares;
    millares.ModeloMillaresComa = "99999999D99";
    const TSesionCargador espana = TSesionCargador::DeNlsLang("SPANISH_SPAIN.AL32UTF8");
    const struct {
        const char* valor;
        const char* error;
    } casos[] = {
        {"1,234.50", nullptr},   {"1,234,567.89", nullptr},
        {"250,000", nullptr},    {"-1,234.5", nullptr},
        {"12.5", nullptr},       {",5", nullptr},
        {",", nullptr},          {"", nullptr},
        {"1.234,5", invalido},   {"1.2.3", invalido},
        {"1,234.567", invalido}, {"12 345", invalido},
        {"1e5", invalido},       {"123,456,789", invalido},
    };
    for (const auto& c : casos)
        EXPECT_STREQ(ErrorNumero(c.valor, millares, espana), c.error) << c.valor;
}
