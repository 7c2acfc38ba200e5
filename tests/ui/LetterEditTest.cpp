#include "ui/LetterEdit.h"

#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

// Types as a keyboard does, also characters that QTest's keyClicks cannot map to a key.
void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

TEST(LetterEdit, StartsEmptyShowingTheBlankCharacter) {
    ui::LetterEdit edit;
    edit.setText(QStringLiteral(" "));
    EXPECT_EQ(edit.text(), QString());
    EXPECT_EQ(edit.displayText(), QStringLiteral("_"));
    EXPECT_EQ(edit.letterOrBlank(), QStringLiteral(" "));
}

TEST(LetterEdit, TakesOneLetterInUpperCaseAndRefusesEverythingElse) {
    struct Case {
        QString keys;
        QString letter;
    };
    const Case cases[] = {
        {QStringLiteral("x"), QStringLiteral("X")},  {QStringLiteral("X"), QStringLiteral("X")},
        {QStringLiteral("ñ"), QStringLiteral("Ñ")},  {QStringLiteral("ab"), QStringLiteral("B")},
        {QStringLiteral("q5"), QStringLiteral("Q")}, {QStringLiteral("5"), QStringLiteral(" ")},
        {QStringLiteral(" "), QStringLiteral(" ")},  {QStringLiteral("-/"), QStringLiteral(" ")},
    };
    for (const Case& c : cases) {
        ui::LetterEdit edit;
        edit.show();
        type(&edit, c.keys);
        EXPECT_EQ(edit.letterOrBlank(), c.letter) << c.keys.toStdString();
    }
}

TEST(LetterEdit, DeletingEmptiesThePosition) {
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        ui::LetterEdit edit;
        edit.show();
        type(&edit, QStringLiteral("k"));
        QTest::keyClick(&edit, Qt::Key_Home);
        if (key == Qt::Key_Backspace)
            QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClick(&edit, key);
        EXPECT_EQ(edit.letterOrBlank(), QStringLiteral(" ")) << key;
        EXPECT_EQ(edit.displayText(), QStringLiteral("_")) << key;
    }
}

TEST(LetterEdit, OnlyALeftClickInsideIsAClick) {
    ui::LetterEdit edit;
    edit.resize(16, 21);
    edit.show();
    QSignalSpy clicks(&edit, &ui::LetterEdit::clicked);
    type(&edit, QStringLiteral("z"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::mouseClick(&edit, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_EQ(clicks.count(), 1);
}
