#include "runtime/ListError.h"
#include "support/Modal.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/Guard.h"
#include "ui/ListBox.h"
#include "ui/MessageBox.h"
#include "ui/OpenDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QPoint centre;
};

// Answers the next message box with `key` (or its first button when none) and records it.
void recordBox(BoxSeen* seen, int key = 0) {
    whenModal([seen, key](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (auto* b : box->buttons())
            seen->buttons.append(b->text());
        seen->centre = box->frameGeometry().center();
        if (key)
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        else
            box->buttons().first()->click();
    });
}

} // namespace

TEST(Application, TheErrorBoxAlwaysAppendsAFullStop) {
    ui::Application::setTitle(QStringLiteral("Lindqual"));
    // The program's texts are narrow strings, the box's reads as they are written: the accent
    // crosses from the host's narrow encoding as it does in the program.
    const struct {
        const char* message;
        QString shown;
    } cases[] = {
        {"Debe seleccionar una tabla", QStringLiteral("Debe seleccionar una tabla.")},
        {"Ya termina.", QStringLiteral("Ya termina..")},
        {"Archivo Plano Inválido", QStringLiteral("Archivo Plano Inválido.")},
    };
    for (const auto& [message, shown] : cases) {
        BoxSeen seen;
        recordBox(&seen);
        ui::guard([&] { throw std::runtime_error(message); });
        EXPECT_EQ(seen.title, "Lindqual");
        EXPECT_EQ(seen.text, shown);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons.size(), 1);
    }
}

TEST(Application, AHandlerFailureDoesNotStopTheEventLoop) {
    QPushButton button;
    int runs = 0;
    ui::onSignal(&button, &QPushButton::clicked, &button, [&] {
        ++runs;
        throw std::runtime_error("falla");
    });
    for (int i = 0; i < 2; ++i) {
        BoxSeen seen;
        recordBox(&seen);
        button.click();
        EXPECT_EQ(seen.text, "falla.");
    }
    EXPECT_EQ(runs, 2);
}

TEST(MessageBox, NoIconOneOkButtonPressedByEnterAndEscCentred) {
    ui::Application::setTitle(QStringLiteral("Lindqual"));
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Escape), int(Qt::Key_Enter)}) {
        BoxSeen seen;
        recordBox(&seen, key);
        ui::showMessage(QStringLiteral("Archivos generados"));
        EXPECT_EQ(seen.title, "Lindqual");
        EXPECT_EQ(seen.text, "Archivos generados");
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 2);
    }
}

TEST(MessageBox, TheSuccessAndTheErrorBoxHaveTheSameOkButtonAndRoomForTheirTitle) {
    struct Look {
        QString caption;
        bool picture = true;
        QSize button;
        int width = 0;
    };
    const auto lookAt = [](const std::function<void()>& show) {
        Look look;
        whenModal([&look](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->buttons().size(), 1);
            QAbstractButton* ok = box->buttons().constFirst();
            look = {ok->text(), !ok->icon().isNull(), ok->size(), box->width()};
            ok->click();
        });
        show();
        return look;
    };
    ui::Application::setTitle(QStringLiteral("Lindqual"));
    const Look success = lookAt([] { ui::showMessage(QStringLiteral("Archivos generados")); });
    const Look failure = lookAt([] { ui::guard([] { throw std::runtime_error("Falla"); }); });
    for (const Look& look : {success, failure}) {
        EXPECT_EQ(look.caption, "OK"); // the program's own, also with Qt's Spanish texts loaded
        EXPECT_FALSE(look.picture);
        EXPECT_EQ(look.button, success.button);
        // The title in a bold title-bar font, with a window icon and three buttons beside it.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        EXPECT_GE(look.width, QFontMetrics(titleFont).horizontalAdvance("Lindqual") + 4 * 24);
    }
}

TEST(Application, QtsOwnDialogsSpeakSpanish) {
    QString title, lookIn;
    whenModal([&](QWidget* widget) {
        title = widget->windowTitle();
        if (auto* label = widget->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
        qobject_cast<QDialog*>(widget)->reject();
    });
    ui::OpenDialog(QStringLiteral("Todos los archivos|*.*")).execute();
    EXPECT_EQ(title, "Abrir");
    EXPECT_EQ(lookIn, "Ver en:");
}

TEST(ComboBox, ChangesArePicksAndEditsNotCodeSelections) {
    ui::ComboBox box(true);
    box.addItems({QStringLiteral("PRODUCCION"), QStringLiteral("PRUEBAS")});
    QSignalSpy changes(&box, &ui::ComboBox::changed);
    box.setItemIndex(1);
    box.setItemIndex(5); // past the end: nothing selected
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_EQ(changes.count(), 0);
    box.setItemIndex(0);
    box.show();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("ab"));
    EXPECT_EQ(changes.count(), 2); // one per keystroke
    EXPECT_EQ(box.itemIndex(), 0);
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.count(), 2); // Enter adds no item
    // Typing an item's text chooses nothing, neither at Enter nor when the box loses the focus.
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), QStringLiteral("pruebas"));
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    emit box.lineEdit()->editingFinished();
    EXPECT_EQ(box.itemIndex(), 0);
    EXPECT_EQ(box.currentText(), "pruebas");
    changes.clear();
    emit box.activated(1);
    EXPECT_EQ(changes.count(), 1);
}

TEST(ComboBox, TheSelectedTextIsTheSelectedItemsNeverTheTypedText) {
    ui::ComboBox box(true);
    box.addItems({QStringLiteral("PRODUCCION"), QStringLiteral("PRUEBAS")});
    box.setItemIndex(1);
    box.setEditText(QStringLiteral("tecleado"));
    EXPECT_EQ(box.selectedText(), "PRUEBAS");
    box.setItemIndex(-1);
    EXPECT_EQ(box.selectedText(), "");
}

TEST(ListBox, SortedAsAReaderExpectsAndBoundsChecked) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    ui::ListBox list;
    list.setSorted(true);
    list.setItems({QStringLiteral("zeta"), QStringLiteral("Ñu"), QStringLiteral("Alfa"),
                   QStringLiteral("área"), QStringLiteral("NADA"), QStringLiteral("beta")});
    EXPECT_EQ(list.items(),
              (QStringList{QStringLiteral("Alfa"), QStringLiteral("área"), QStringLiteral("beta"),
                           QStringLiteral("NADA"), QStringLiteral("Ñu"), QStringLiteral("zeta")}));
    // Refills with the same names, after a clear or after others, show them sorted again.
    const QStringList given{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")};
    const QStringList sorted{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")};
    for (const QStringList& before : {QStringList{}, QStringList{QStringLiteral("z")}}) {
        list.setItems(given);
        list.clear();
        EXPECT_EQ(list.count(), 0);
        list.setItems(before);
        list.setItems(given);
        EXPECT_EQ(list.items(), sorted);
    }
    QLocale::setDefault(previous);
    list.setItems({QStringLiteral("Alfa"), QStringLiteral("beta")});
    EXPECT_EQ(list.itemIndex(), -1);
    list.setItemIndex(0);
    EXPECT_EQ(list.itemText(list.itemIndex()), "Alfa");
    EXPECT_EQ(list.selectedText(), "Alfa");
    list.setItemIndex(99);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(list.selectedText(), "");
    try {
        list.itemText(-1);
        FAIL() << "no error";
    } catch (const runtime::ListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds");
    }

    ui::ListBox unsorted;
    unsorted.setItems({QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(unsorted.items(), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}
