#include "ui/ReadingOrder.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(ReadingOrder, SortsByTheLocalesCollationIgnoringCase) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QStringList texts{"gamma", "Zeta", "ñu", "beta", "Árbol", "nube", "Beta", "alfa"};
    ui::sortForReading(texts);
    QLocale::setDefault(previous);
    EXPECT_EQ(texts, (QStringList{"alfa", "Árbol", "Beta", "beta", "gamma", "nube", "ñu", "Zeta"}));
}
