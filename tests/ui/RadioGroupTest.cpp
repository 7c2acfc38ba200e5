#include "ui/RadioGroup.h"

#include "runtime/ListError.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

const QStringList orden = {"DMA", "DAM", "MDA", "MAD", "AMD", "ADM"};

} // namespace

TEST(RadioGroup, FillsColumnsOneAfterTheOther) {
    ui::RadioGroup group(QStringLiteral(" Orden "), orden, 3);
    group.setGeometry(200, 7, 171, 56);
    group.show();
    EXPECT_EQ(group.title(), QStringLiteral(" Orden "));
    ASSERT_EQ(group.count(), 6);
    for (int column = 0; column < 3; ++column) {
        const QRect upper = group.button(2 * column)->geometry();
        const QRect lower = group.button(2 * column + 1)->geometry();
        EXPECT_EQ(upper.left(), lower.left()) << column;
        EXPECT_LT(upper.bottom(), lower.top()) << column;
        if (column > 0) {
            EXPECT_GT(upper.left(), group.button(2 * column - 2)->geometry().right()) << column;
        }
        EXPECT_TRUE(group.rect().contains(lower)) << column;
    }
    EXPECT_EQ(group.button(4)->text(), QStringLiteral("AMD"));
    EXPECT_EQ(group.itemIndex(), -1);
}

TEST(RadioGroup, ChangeHandlerRunsOnEveryRealChangeAfterTheIndexIsRecorded) {
    ui::RadioGroup group(QString(), orden, 3);
    group.setGeometry(0, 0, 171, 56);
    group.show();
    QList<int> seen;
    QObject::connect(&group, &ui::RadioGroup::itemIndexChanged, [&](int index) {
        EXPECT_EQ(group.itemIndex(), index);
        seen.append(index);
    });
    group.setItemIndex(4);
    group.setItemIndex(4);
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    group.setItemIndex(-1);
    group.setItemIndex(-1);
    EXPECT_EQ(seen, (QList<int>{4, 1, -1}));
    EXPECT_FALSE(group.button(1)->isChecked());
    QTest::mouseClick(group.button(2), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_TRUE(group.button(2)->isChecked());
}

TEST(RadioGroup, IndexOutsideTheItemsIsRefused) {
    ui::RadioGroup group(QString(), orden, 3);
    EXPECT_THROW(group.setItemIndex(6), runtime::ListError);
    EXPECT_THROW(group.setItemIndex(-2), runtime::ListError);
    EXPECT_THROW(group.itemText(-1), runtime::ListError);
    EXPECT_THROW(group.itemText(6), runtime::ListError);
    EXPECT_EQ(group.itemText(5), QStringLiteral("ADM"));
    EXPECT_EQ(group.itemIndex(), -1);
}
