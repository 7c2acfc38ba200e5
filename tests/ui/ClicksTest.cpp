#include "ui/Clicks.h"
#include "ui/Colours.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <gtest/gtest.h>

TEST(Clicks, CheckBoxHandlerRunsOnEveryRealChangeByUserOrCode) {
    QCheckBox box(QStringLiteral("Separador"));
    box.show();
    int runs = 0;
    ui::onCheckChange(&box, &box, [&] { ++runs; });
    box.setChecked(false);
    EXPECT_EQ(runs, 0);
    box.setChecked(true);
    box.setChecked(true);
    EXPECT_EQ(runs, 1);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(box.isChecked());
}

TEST(Clicks, RadioButtonHandlerRunsOnlyWhenItBecomesSelected) {
    QGroupBox group;
    auto* slash = new QRadioButton(QStringLiteral("Slash"), &group);
    auto* guion = new QRadioButton(QStringLiteral("Guión"), &group);
    slash->setGeometry(5, 15, 46, 17);
    guion->setGeometry(55, 15, 51, 17);
    group.show();
    QStringList runs;
    ui::onSelect(slash, &group, [&] { runs.append(QStringLiteral("slash")); });
    ui::onSelect(guion, &group, [&] { runs.append(QStringLiteral("guion")); });
    QTest::mouseClick(slash, Qt::LeftButton);
    QTest::mouseClick(slash, Qt::LeftButton);
    guion->setChecked(true);
    guion->setChecked(true);
    EXPECT_EQ(runs, (QStringList{"slash", "guion"}));
}

TEST(Colours, BackgroundHoldsInEveryState) {
    QLineEdit edit;
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QColor window = QApplication::palette().color(QPalette::Base);
    ui::setColour(&edit, ui::Colour::ButtonFace);
    EXPECT_EQ(edit.palette().color(QPalette::Disabled, QPalette::Base), face);
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base), face);
    ui::setColour(&edit, ui::Colour::Window);
    EXPECT_EQ(edit.palette().color(QPalette::Inactive, QPalette::Base), window);
}
