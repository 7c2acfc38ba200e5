#include "forms/UDirectorio.h"

#include "runtime/Directories.h"
#include "runtime/HostProfile.h"
#include "ui/Font.h"
#include "ui/ShortenedPath.h"

#include "support/Modal.h"
#include "support/TempDir.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

std::string s(const QString& text) {
    return text.toStdString();
}

const runtime::HostProfile& host = runtime::HostProfile::native();

// `names` (separated by "/") below `base`, written the host's way.
std::string below(const std::string& base, std::string names) {
    std::replace(names.begin(), names.end(), '/', host.separator);
    return base + host.separator + names;
}

// A fresh tree, entered as the working directory before the dialog is made, as at start-up.
struct Chooser {
    TempDir dir;
    std::string base;
    WorkingDirectory working{base};
    TFrmDirectorio form;

    static std::string made(const std::string& base) {
        for (const char* name : {"alfa/uno", "Beta", "gamma"})
            fs::create_directories(below(base, name));
        return base;
    }

    Chooser() : base(made(fs::canonical(dir.path()).string())) {}

    ui::DirectoryList& list() { return *form.DrcLstBoxDirectorio; }
    // `directory` as the label under the list shows it: whole where it fits, and a temporary
    // directory on Windows does not.
    QString inLabel(const std::string& directory) {
        return ui::shortenedPath(QString::fromStdString(directory),
                                 form.LblDirectorio->fontMetrics(), list().width());
    }
    std::string directory() { return s(list().directory()); }

    int rowOf(const QString& text) {
        for (int row = list().model()->rowCount() - 1; row >= 0; --row) {
            if (list().model()->index(row, 0).data().toString() == text)
                return row;
        }
        ADD_FAILURE() << "no line " << s(text);
        return 0;
    }

    QPoint centreOf(const QString& line) {
        const QModelIndex index = list().model()->index(rowOf(line), 0);
        list().scrollTo(index);
        return list().visualRect(index).center();
    }

    void click(const QString& line) {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(line));
    }

    // What a mouse sends: QTest's double click alone lacks the click before it.
    void doubleClick(const QString& line) {
        const QPoint at = centreOf(line);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list().viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // Shows the dialog modally and acts in it as a person would; the result of the showing.
    int showAnd(const std::function<void()>& act) {
        whenModal([&](QWidget* w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            act();
            if (w->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                w->close();
            }
        });
        return form.showModal();
    }
};

// Keystrokes go to the control with the focus.
void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

} // namespace

TEST(Directorio, LayoutAsDesigned) {
    Chooser c;
    auto& f = c.form;
    EXPECT_EQ(f.objectName(), QStringLiteral("FrmDirectorio"));
    EXPECT_EQ(s(f.windowTitle()), "Seleccionar Directorio");
    EXPECT_EQ(f.size(), QSize(220, 254));
    EXPECT_EQ(f.pos(), QPoint(200, 108));
    EXPECT_EQ(f.font(), ui::standardFont());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinMaxButtonsHint);
    struct Place {
        QWidget* control;
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {f.DrvCmbBoxDirectorio, "DrvCmbBoxDirectorio", {10, 10, 181, 19}},
        {f.DrcLstBoxDirectorio, "DrcLstBoxDirectorio", {10, 30, 181, 156}},
        {f.BitBtnOk, "BitBtnOk", {115, 205, 75, 25}},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->objectName(), QLatin1String(p.name));
        EXPECT_EQ(p.control->geometry(), p.rect) << p.name;
    }
    EXPECT_EQ(f.LblDirectorio->objectName(), QStringLiteral("LblDirectorio"));
    EXPECT_EQ(f.LblDirectorio->pos(), QPoint(10, 190));
    EXPECT_EQ(f.LblDirectorio->size(), f.LblDirectorio->sizeHint());
    EXPECT_EQ(f.LblDirectorio->text(), c.inLabel(c.base));
    EXPECT_EQ(s(f.BitBtnOk->text()), "OK");
    EXPECT_TRUE(f.BitBtnOk->isDefault());
    EXPECT_EQ(f.findChildren<ui::BitButton*>().size(), 1); // no Cancel button
    EXPECT_EQ(f.DrvCmbBoxDirectorio->currentIndex(),
              static_cast<int>(runtime::volumeIndexOf(c.base, f.DrvCmbBoxDirectorio->volumes())));
    EXPECT_EQ(s(f.DrvCmbBoxDirectorio->itemText(0)),
              s(f.DrvCmbBoxDirectorio->itemText(0).toUpper()));

    // The controls keep their places when the window grows.
    f.resize(400, 400);
    EXPECT_EQ(f.BitBtnOk->geometry(), QRect(115, 205, 75, 25));
}

TEST(Directorio, TabGoesFromTheDriveBoxToTheListToOk) {
    Chooser c;
    std::vector<QWidget*> focused;
    EXPECT_EQ(c.showAnd([&] {
        focused.push_back(QApplication::focusWidget());
        press(Qt::Key_Tab);
        focused.push_back(QApplication::focusWidget());
        press(Qt::Key_Tab);
        focused.push_back(QApplication::focusWidget());
        press(Qt::Key_Tab);
        focused.push_back(QApplication::focusWidget());
        c.form.BitBtnOk->click();
    }),
              ui::mrOk);
    const std::vector<QWidget*> expected{c.form.DrvCmbBoxDirectorio, c.form.DrcLstBoxDirectorio,
                                         c.form.BitBtnOk, c.form.DrvCmbBoxDirectorio};
    EXPECT_EQ(focused, expected);
}

TEST(Directorio, NavigationThenOkHandsBackTheDirectoryAndTheProcessFollows) {
    Chooser c;
    EXPECT_EQ(c.showAnd([&] {
        c.doubleClick(QStringLiteral("alfa"));
        c.doubleClick(QStringLiteral("uno"));
        c.doubleClick(QStringLiteral("alfa"));
        // A single click only highlights: OK hands back the directory before it.
        c.click(QStringLiteral("uno"));
        QTest::mouseClick(c.form.BitBtnOk, Qt::LeftButton);
    }),
              ui::mrOk);
    EXPECT_EQ(c.directory(), below(c.base, "alfa"));
    EXPECT_EQ(runtime::workingDirectory(), below(c.base, "alfa"));
    EXPECT_EQ(c.form.LblDirectorio->text(), c.inLabel(below(c.base, "alfa")));
}

TEST(Directorio, TheRootEndsInASeparator) {
    Chooser c;
    const std::string root = host.rootOf(c.base).name;
    EXPECT_EQ(c.showAnd([&] {
        c.doubleClick(QString::fromStdString(root));
        press(Qt::Key_Return);
    }),
              ui::mrOk);
    EXPECT_EQ(root.back(), host.separator);
    EXPECT_EQ(c.directory(), root);
    EXPECT_EQ(runtime::workingDirectory(), root);
}

TEST(Directorio, EnterOnTheListPressesOkWithoutOpeningTheFolder) {
    Chooser c;
    EXPECT_EQ(c.showAnd([&] {
        c.click(QStringLiteral("gamma"));
        EXPECT_EQ(QApplication::focusWidget(), c.form.DrcLstBoxDirectorio);
        press(Qt::Key_Enter);
    }),
              ui::mrOk);
    EXPECT_EQ(c.directory(), c.base);
}

TEST(Directorio, EscDoesNothingAndEnterOnTheDroppedDriveListOnlyClosesIt) {
    Chooser c;
    bool openAfterEsc = false;
    bool openAfterEnter = false;
    EXPECT_EQ(c.showAnd([&] {
        press(Qt::Key_Escape);
        openAfterEsc = c.form.isVisible();
        c.form.DrvCmbBoxDirectorio->setFocus();
        c.form.DrvCmbBoxDirectorio->showPopup();
        QAbstractItemView* drives = c.form.DrvCmbBoxDirectorio->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(drives->window()));
        QTest::keyClick(drives, Qt::Key_Return);
        openAfterEnter = c.form.isVisible() && !drives->window()->isVisible();
        press(Qt::Key_Return);
    }),
              ui::mrOk);
    EXPECT_TRUE(openAfterEsc);
    EXPECT_TRUE(openAfterEnter);
}

TEST(Directorio, ClosingByTheWindowCancelsButTheDirectoryHasMovedForTheNextShowing) {
    Chooser c;
    EXPECT_EQ(c.showAnd([&] {
        c.doubleClick(QStringLiteral("Beta"));
        c.form.close();
    }),
              ui::mrCancel);
    EXPECT_EQ(c.directory(), below(c.base, "Beta"));
    EXPECT_EQ(runtime::workingDirectory(), below(c.base, "Beta"));

    std::string shown;
    EXPECT_EQ(c.showAnd([&] {
        shown = c.directory();
        EXPECT_EQ(c.list().currentIndex().data().toString(), QStringLiteral("Beta"));
        c.form.BitBtnOk->click();
    }),
              ui::mrOk);
    EXPECT_EQ(shown, below(c.base, "Beta"));
}

TEST(Directorio, ADirectoryRemovedWhileShownFailsAndTheCurrentOneStays) {
    Chooser c;
    QString message;
    EXPECT_EQ(c.showAnd([&] {
        fs::remove(below(c.base, "gamma"));
        message = messageShownBy([&] { c.doubleClick(QStringLiteral("gamma")); });
        c.form.BitBtnOk->click();
    }),
              ui::mrOk);
    EXPECT_EQ(s(message), "Invalid filename.");
    EXPECT_EQ(c.directory(), c.base);
    EXPECT_EQ(runtime::workingDirectory(), c.base);
}

TEST(Directorio, ALongPathIsShortenedInTheLabelOnly) {
    Chooser c;
    const std::string directory = below(c.base, "cargas_mensuales/2024");
    fs::create_directories(below(directory, "enero"));
    fs::create_directories(below(directory, "febrero"));
    c.list().setDirectory(QString::fromStdString(directory));
    EXPECT_EQ(s(c.form.LblDirectorio->text()),
              host.rootOf(c.base).name + below("...", "cargas_mensuales/2024"));
    EXPECT_EQ(c.directory(), directory);
}
