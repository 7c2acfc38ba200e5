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
// U+FFFF (held in two UTF-16 units) comes after every other.
TEST(ReadingOrder, InTheCLocaleByCodePointsIgnoringCase) {
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    QStringList texts{u8"b", u8"\U0001D400", u8"a_1", u8"\uFF5A", u8"B", u8"é", u8"A1", u8"É"};
    ui::sortForReading(texts);
    QLocale::setDefault(previous);
    EXPECT_EQ(texts, (QStringList{u8"A1", u8"a_1", u8"B", u8"b", u8"É", u8"é", u8"\uFF5A",
                                  u8"\U0001D400"}));
}
