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
