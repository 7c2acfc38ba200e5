#include "ui/Form.h"
#include "ui/BitButton.h"
#include "ui/Font.h"

#include "support/Modal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct DialogForm {
    ui::Form form{QSize(386, 169)};
    ui::BitButton* ok = new ui::BitButton(ui::BitButton::Kind::Ok, &form);
    ui::BitButton* cancel = new ui::BitButton(ui::BitButton::Kind::Cancel, &form);
    QPushButton* other = new QPushButton(QStringLiteral("Otro"), &form);

    DialogForm() {
        ok->setGeometry(10, 100, 75, 25);
        cancel->setGeometry(95, 100, 75, 25);
        other->setGeometry(180, 100, 75, 25);
    }
};

// Keys go where a person's keystrokes go: to the widget with the focus.
void press(QWidget* window, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

int answeredWith(ui::Form& form, const std::function<void(QWidget*)>& answer) {
    whenModal([&](QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        answer(w);
    });
    return form.showModal();
}

} // namespace

TEST(Form, ClientAreaIsOuterSizeLessTheClassicFrame) {
    ui::Form form(QSize(386, 169));
    EXPECT_EQ(form.size(), QSize(378, 142));
    EXPECT_EQ(ui::Form::clientSize(QSize(598, 469)), QSize(590, 442));
    EXPECT_EQ(form.font(), ui::standardFont());
}

TEST(Form, ModalResultsOfEachWayToEnd) {
    struct Case {
        const char* way;
        std::function<void(DialogForm&, QWidget*)> end;
        int result;
    };
    const Case cases[] = {
        {"OK button", [](DialogForm& d, QWidget*) { QTest::mouseClick(d.ok, Qt::LeftButton); },
         ui::mrOk},
        {"Cancel button",
         [](DialogForm& d, QWidget*) { QTest::mouseClick(d.cancel, Qt::LeftButton); },
         ui::mrCancel},
        {"Enter", [](DialogForm&, QWidget* w) { press(w, Qt::Key_Return); }, ui::mrOk},
        {"Esc", [](DialogForm&, QWidget* w) { press(w, Qt::Key_Escape); }, ui::mrCancel},
        {"title bar", [](DialogForm&, QWidget* w) { w->close(); }, ui::mrCancel},
    };
    for (const Case& c : cases) {
        DialogForm d;
        EXPECT_EQ(answeredWith(d.form, [&](QWidget* w) { c.end(d, w); }), c.result) << c.way;
        EXPECT_FALSE(d.form.isVisible()) << c.way;
    }
}

TEST(Form, EnterPressesTheFocusedPushButtonInsteadOfTheDefault) {
    DialogForm d;
    int otherClicks = 0;
    QObject::connect(d.other, &QPushButton::clicked, [&] { ++otherClicks; });
    const int result = answeredWith(d.form, [&](QWidget* w) {
        d.other->setFocus();
        press(w, Qt::Key_Return);
        EXPECT_EQ(otherClicks, 1);
        EXPECT_TRUE(w->isVisible());
        d.cancel->click();
    });
    EXPECT_EQ(result, ui::mrCancel);
}

TEST(Form, EscDoesNothingWithoutACancelButton) {
    ui::Form form(QSize(228, 281));
    auto* ok = new ui::BitButton(ui::BitButton::Kind::Ok, &form);
    const int result = answeredWith(form, [&](QWidget* w) {
        press(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        ok->click();
    });
    EXPECT_EQ(result, ui::mrOk);
}

TEST(Form, ShowHandlerRunsAtEveryShowingBeforeTheUserActs) {
    DialogForm d;
    int showings = 0;
    d.form.onShow([&] { ++showings; });
    for (int expected = 1; expected <= 2; ++expected) {
        answeredWith(d.form, [&](QWidget*) {
            EXPECT_EQ(showings, expected);
            d.cancel->click();
        });
    }
    EXPECT_EQ(showings, 2);
}

TEST(Form, CentredAtFirstShowingThenKeepsPlaceAndSize) {
    ui::Form form(QSize(386, 169));
    QRect outer(QPoint(), QSize(386, 169));
    outer.moveCenter(form.screen()->availableGeometry().center());
    form.show();
    EXPECT_EQ(form.pos(), outer.topLeft());
    form.move(30, 40);
    form.resize(400, 200);
    form.close();
    form.show();
    EXPECT_EQ(form.pos(), QPoint(30, 40));
    EXPECT_EQ(form.size(), QSize(400, 200));
    form.close();
}

TEST(Form, PlacedFormStandsAtItsScreenPosition) {
    ui::Form form(QSize(228, 281), QPoint(200, 108));
    form.show();
    EXPECT_EQ(form.pos(), QPoint(200, 108));
    EXPECT_EQ(form.size(), QSize(220, 254));
    form.close();
}

TEST(Form, APlaceOffTheAvailableScreenIsMovedInsideItAtTheFirstShowing) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer(300, 200);
    const QPoint farCorner =
        screen.bottomRight() - QPoint(outer.width(), outer.height()) + QPoint(1, 1);
    struct Case {
        QPoint place;
        QSize outer;
        QPoint shown;
    };
    const Case cases[] = {
        {screen.topLeft() + QPoint(10, 20), outer, screen.topLeft() + QPoint(10, 20)},
        {screen.bottomRight() - QPoint(100, 50), outer, farCorner},
        {screen.topLeft() - QPoint(40, 30), outer, screen.topLeft()},
        {QPoint(screen.left() + 10, screen.bottom()), outer,
         QPoint(screen.left() + 10, farCorner.y())},
        // Larger than the screen: its top-left corner, so that the title bar stays reachable.
        {screen.topLeft() + QPoint(50, 50), screen.size() + QSize(100, 100), screen.topLeft()},
    };
    for (const Case& c : cases) {
        ui::Form form(c.outer, c.place);
        form.show();
        EXPECT_EQ(form.pos(), c.shown) << c.place.x() << "," << c.place.y();
        form.move(screen.bottomRight());
        form.close();
        form.show();
        EXPECT_EQ(form.pos(), screen.bottomRight()); // later showings keep the place it was given
        form.close();
    }
}

TEST(Form, MainWindowOkButtonOnlyRunsItsHandlerAndCloseButtonClosesIt) {
    ui::Form window(QSize(598, 469), QPoint(220, 126));
    auto* generar = new ui::BitButton(ui::BitButton::Kind::Ok, &window);
    auto* salir = new ui::BitButton(ui::BitButton::Kind::Close, &window);
    int clicks = 0;
    QObject::connect(generar, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    QTest::mouseClick(generar, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(window.isVisible());
    press(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    // Closing the main window is what ends the program's event loop.
    bool loopEndedByClosing = true;
    QTimer::singleShot(0, salir, [salir] { QTest::mouseClick(salir, Qt::LeftButton); });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [&] {
        loopEndedByClosing = false;
        QApplication::quit();
    });
    fallback.start(5000);
    QApplication::exec();
    EXPECT_TRUE(loopEndedByClosing);
    EXPECT_FALSE(window.isVisible());
}
