#include "flatfile/MascaraFecha.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

namespace {

const TSesionCargador ingles;
const TSesionCargador espanol = TSesionCargador::DeNlsLang("SPANISH_SPAIN.AL32UTF8");

struct Caso {
    const char* mascara;
    const char* valor;
    const char* error; // nullptr: it converts
    bool timestamp = false;
    const TSesionCargador* sesion = &ingles;
};

} // namespace

// Oracle Database SQL Language Reference, "Format Models": "Datetime Format Elements",
// "String-to-Date Conversion Rules", "Oracle Format Matching" and the FX table of "Format Model
// Modifiers"; the errors are those of Oracle Database Error Messages.
TEST(MascaraFecha, ValuesReadAsOracleReadsThem) {
    const Caso casos[] = {
        {"DD-MON-YYYY", "15-JAN-1998", nullptr},
        {"DD-MON-YYYY", "15/ JAN /1998", nullptr},
        {"DD-MON-YYYY", "1-JAN-1998", nullptr},
        {"DD-MON-YYYY", "15-jan-1998", nullptr},
        {"DD-MON-YYYY", "15-JANUARY-1998", nullptr}, // MON reads MONTH
        {"DD-MM-YYYY", "15-JAN-1998", nullptr},      // MM reads MON
        {"DD-MON-YYYY", "15-ENE-1998", "ORA-01843: not a valid month"},
        {"DD-MON-YYYY", "15-ENE-1998", nullptr, false, &espanol},
        {"DD-MON-YYYY", "15-DICIEMBRE-1998", nullptr, false, &espanol},
        {"DD-MON-YYYY", "15-01-1998", "ORA-01843: not a valid month"},
        {"YYYYMMDD", "20240131", nullptr},
        {"YYYY-MM-DD", "20240131", nullptr}, // punctuation left out, the numbers in full
        {"YYYYMMDD", "2024-01-31",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"DD/MM/YYYY HH24:MI:SS", "31/12/2024", nullptr}, // the time fields at the end left out
        {"DD/MM/YYYY HH24:MI:SS", "31/12/2024 23:59", nullptr},
        {"DD/MM/YYYY", "31.12.2024", nullptr}, // any punctuation for the mask's
        {"DD/MM/YYYY", "32/01/2024",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"DD/MM/YYYY", "31/04/2024", "ORA-01839: date not valid for month specified"},
        {"DD/MM/YYYY", "29/02/2023", "ORA-01839: date not valid for month specified"},
        {"DD/MM/YYYY", "29/02/2024", nullptr},
        {"DD/MM/YYYY", "01/13/2024", "ORA-01843: not a valid month"},
        {"YY-MM-DD", "24-01-15", nullptr},
        {"YY-MM-DD", "2024-01-15", nullptr}, // YY reads YYYY
        {"RR-MM-DD", "2024-01-15", nullptr}, // RR reads RRRR
        {"YYYY-MM-DD HH24:MI:SS", "2024-01-31 24:00:00",
         "ORA-01850: hour must be between 0 and 23"},
        {"YYYY-MM-DD HH24:MI:SS", "2024-01-31 23:60:00",
         "ORA-01851: minutes must be between 0 and 59"},
        {"YYYY-MM-DD HH24:MI:SS", "2024-01-31 23:59:60",
         "ORA-01852: seconds must be between 0 and 59"},
        {"YYYY-MM-DD HH24:MI:SS.FF", "2024-01-31 10:20:30.123456", nullptr, true},
        {"YYYY-MM-DD HH24:MI:SS.FF3", "2024-01-31 10:20:30.5", nullptr, true},
        {"YYYY-MM-DD", "2024-01-31x",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"YYYY-MM-DD", "2024-01", "ORA-01840: input value not long enough for date format"},
        {"YYYY-MM-DD\"T\"HH24:MI", "2024-01-31T10:20", nullptr},
        {"YYYY-MM-DD\"T\"HH24:MI", "2024-01-31X10:20",
         "ORA-01861: literal does not match format string"},
        {"YYYY-MM-DD", "0000-01-01",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"YYYY-MM-DD", "0-01-01",
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {"YY-MM-DD", "00-01-01", nullptr},
        {"DD MM YYYY", "  01 02 2024 ", nullptr},
        {"DD MM YYYY", "", nullptr}, // a null
    };
    for (const Caso& c : casos) {
        const auto mascara = TMascaraFecha::Leer(c.mascara, c.timestamp);
        ASSERT_TRUE(mascara) << c.mascara;
        const char* error = mascara->Error(c.valor, *c.sesion);
        EXPECT_STREQ(error, c.error) << c.mascara << " " << c.valor;
    }
}

TEST(MascaraFecha, MasksWithOtherElementsAreNotRead) {
    EXPECT_FALSE(TMascaraFecha::Leer("DD MM YYYY AM", false));
    EXPECT_FALSE(TMascaraFecha::Leer("YYYY-MM-DD HH24:MI:SS.FF", false)); // a DATE has no FF
    EXPECT_FALSE(TMascaraFecha::Leer("YYYY-MM-DD\"T", false));
    EXPECT_TRUE(TMascaraFecha::Leer("yyyy-mm-dd hh24:mi", false));
}

// The values a column has read are kept with their errors: each value, short or long, read again
// after others, gets its own error, never that of a value sharing its first or last bytes.
TEST(FechasLeidas, EachValueKeepsItsOwnError) {
    const auto mascara = TMascaraFecha::Leer("DD MM YYYY", false);
    ASSERT_TRUE(mascara);
    TFechasLeidas leidas(*mascara, ingles);
    const char* const fuera = "ORA-01847: day of month must be between 1 and last day of month";
    const char* const delMes = "ORA-01839: date not valid for month specified";
    const char* const sobra =
        "ORA-01830: date format picture ends before converting entire input string";
    const char* const falta = "ORA-01840: input value not long enough for date format";
    const std::pair<const char*, const char*> casos[] = {
        {"", nullptr},
        {"1", falta},
        {"31", falta},
        {"1 1", falta},
        {"1 1 2", nullptr},
        {"31 4 2024", delMes},
        {"30 4 2024", nullptr},
        {"32 4 2024", fuera},
        {"29 2 2023", delMes},
        {"29 2 2024", nullptr},
        {"29 02 2024", nullptr},
        {"29 02 20245", sobra},
        {" 29 02 2024 ", nullptr},
        {"29  02  2024  ", nullptr},
        {"31 04 2024      ", delMes},   // 16 bytes
        {"30 04 2024       ", nullptr}, // 17: longer than those kept
        {"31 04 2024       ", delMes},
        {"30 04 2024        x", sobra},
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (const auto& [valor, error] : casos)
            EXPECT_STREQ(leidas.Error(valor), error) << "\"" << valor << "\"";
        for (auto c = std::rbegin(casos); c != std::rend(casos); ++c)
            EXPECT_STREQ(leidas.Error(c->first), c->second) << "\"" << c->first << "\"";
    }
    // More values than places: each place taken in turn by others.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (int anio = 2020; anio <= 2029; ++anio) {
            for (int mes = 1; mes <= 13; ++mes) {
                for (int dia = 0; dia <= 32; ++dia) {
                    const std::string valor = std::to_string(dia) + " " + std::to_string(mes) +
                                              " " + std::to_string(anio);
                    EXPECT_STREQ(leidas.Error(valor), mascara->Error(valor, ingles)) << valor;
                }
            }
        }
    }
}
