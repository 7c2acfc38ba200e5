#include "ui/ReadingOrder.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(ReadingOrder, SortsByTheLocalesCollationIgnoringCase) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // UTF-8 literals, as QString reads a char string, whatever the narrow encoding of the host.
    QStringList texts{u8"gamma", u8"Zeta", u8"ñu",   u8"beta",
                      u8"Árbol", u8"nube", u8"Beta", u8"alfa"};
    ui::sortForReading(texts);
    QLocale::setDefault(previous);
    EXPECT_EQ(texts, (QStringList{u8"alfa", u8"Árbol", u8"Beta", u8"beta", u8"gamma", u8"nube",
                                  u8"ñu", u8"Zeta"}));
}

// The "C" locale's collation is the order of the code points, case ignored: a character beyond
// U+FFFF (held in two UTF-16 units) comes after every other. Names long alike, and a character
// beyond ASCII before or after the eighth, keep to it; so does one that folds to ASCII (the
// Kelvin sign is a k).
TEST(ReadingOrder, InTheCLocaleByCodePointsIgnoringCase) {
    struct Case {
        QStringList given;
        QStringList expected;
    };
    const Case cases[] = {
        {{u8"b", u8"\U0001D400", u8"a_1", u8"\uFF5A", u8"B", u8"é", u8"A1", u8"É"},
         {u8"A1", u8"a_1", u8"B", u8"b", u8"É", u8"é", u8"\uFF5A", u8"\U0001D400"}},
        {{u8"empleados_2021", u8"EMPLEADOS_2020", u8"Empleados", u8"empleados_2020",
          u8"EMPLEADOS_"},
         {u8"Empleados", u8"EMPLEADOS_", u8"EMPLEADOS_2020", u8"empleados_2020",
          u8"empleados_2021"}},
        {{u8"abcdefgz", u8"abcdefgé", u8"abcdefg", u8"ABCDEFGÉx", u8"abcdefghé", u8"abcdefgh"},
         {u8"abcdefg", u8"abcdefgh", u8"abcdefghé", u8"abcdefgz", u8"abcdefgé", u8"ABCDEFGÉx"}},
        {{u8"kc", u8"\u212Ab", u8"Ka", u8"ñ", u8"Ña"},
         {u8"Ka", u8"\u212Ab", u8"kc", u8"ñ", u8"Ña"}},
    };
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    for (const Case& c : cases) {
        QStringList texts = c.given;
        ui::sortForReading(texts);
        EXPECT_EQ(texts, c.expected);
    }
    QLocale::setDefault(previous);
}
