#include "ui/HourglassCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

bool hourglassShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(HourglassCursor, ShowsOverAWindowOnTheScreenUntilItEnds) {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        ui::HourglassCursor reloj;
        EXPECT_TRUE(hourglassShown());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Before any window is on the screen there is nobody to see it; a window shown meanwhile (a
// login dialog during the first listing) shows it.
TEST(HourglassCursor, WithNoWindowOnTheScreenWaitsForTheFirstOne) {
    QWidget window;
    std::optional<ui::HourglassCursor> reloj(std::in_place);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(hourglassShown());
    reloj.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(HourglassCursor, EndingBeforeAnyWindowShowsLeavesTheCursorAlone) {
    {
        ui::HourglassCursor reloj;
    }
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
