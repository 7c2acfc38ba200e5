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

// TO_NUMBER(REPLACE(:c, '.'), model, 'NLS_NUMERIC_CHARACTERS='',.'''), as the control file
// writes a decimal comma: Oracle Database SQL Language Reference, "TO_NUMBER" and "Number
// Format Models" (9 a digit, D the decimal character).
TEST(ErrorNumero, TheDecimalCommaModel) {
    TReglaNumero coma;
    coma.ModeloComaDecimal = "9999D99";
    const TSesionCargador america;
    const struct {
        const char* valor;
        const char* error;
    } casos[] = {
        {"1.234,50", nullptr},
        {"12,5", nullptr},
        {"7", nullptr},
        {"-7", nullptr},
        {"12.5", nullptr}, // the dot dropped: 125, as the loader would
                           // load it
        {"1.000,00 €", invalido},
        {"1,2,3", invalido},
        {"12345", invalido},
        {"1,234", invalido},
        {"", nullptr},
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

// REPLACE drops every dot before the model reads the value, wherever it stands: around the
// value, after the sign, next to the comma, among the digits.
TEST(ErrorNumero, TheModelReadsTheValueWithoutItsDots) {
    TReglaNumero coma;
    coma.ModeloComaDecimal = "9999D99";
    const TSesionCargador america;
    const struct {
        const char* valor;
        const char* error;
    } casos[] = {
        {".5", nullptr},          {"5.", nullptr},       {"-.5", nullptr},
        {". 5", nullptr},         {"5 .", nullptr},      {".,5", nullptr},
        {"1.,5", nullptr},        {"1,.5", nullptr},     {"1.2.3,45", nullptr},
        {"12.345.678", invalido}, {"1 .5", invalido},    {"1,234", invalido},
        {"-", invalido},          {"- 5", invalido},     {"9.9.9.9,9.9", nullptr},
        {"99999,9", invalido},    {"1,2.3.4", invalido},
    };
    for (const auto& c : casos)
        EXPECT_STREQ(ErrorNumero(c.valor, coma, america), c.error) << c.valor;
}
