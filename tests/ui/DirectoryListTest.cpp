#include "ui/DirectoryList.h"
#include "ui/Font.h"
#include "ui/NarrowText.h"

#include "runtime/Directories.h"
#include "support/Modal.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

QString q(const std::string& text) {
    return ui::widen(text);
}

// `relative` under `directory`, written with the host's separator.
std::string in(const std::string& directory, const std::string& relative) {
    return (fs::path(directory) / relative).make_preferred().string();
}

std::string rootOf(const std::string& directory) {
    return fs::path(directory).root_path().make_preferred().string();
}

QStringList linesOf(const ui::DirectoryList& list) {
    QStringList lines;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        lines.append(list.model()->index(row, 0).data().toString());
    return lines;
}

// The lines a list shows for `directory`: its path from the root, then `subdirectories`.
QStringList expectedLines(const std::string& directory, const QStringList& subdirectories) {
    QStringList lines{q(rootOf(directory))};
    for (const auto& part : fs::path(directory).relative_path())
        lines.append(q(part.string()));
    return lines + subdirectories;
}

int rowOf(const ui::DirectoryList& list, const QString& text) {
    return static_cast<int>(linesOf(list).lastIndexOf(text));
}

QPoint centreOf(ui::DirectoryList& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    return list.visualRect(index).center();
}

// What a mouse sends: QTest's double click alone lacks the click before it.
void doubleClick(ui::DirectoryList& list, int row) {
    const QPoint at = centreOf(list, row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void click(ui::DirectoryList& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(list, row));
}

// A tree under a fresh temporary directory, entered as the working directory.
struct Tree {
    TempDir dir;
    std::string base = fs::canonical(dir.path()).string();
    WorkingDirectory working{base};

    Tree() {
        for (const char* name : {"gamma", "alfa/uno", "Beta", ".oculto"})
            fs::create_directories(in(base, name));
        writeFile(in(base, "archivo.txt"), "");
    }
};

struct ShownList {
    ui::DirectoryList list;
    ShownList() {
        list.setFont(ui::standardFont());
        list.setGeometry(10, 30, 181, 156);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
};

} // namespace

TEST(DirectoryList, OpensOnTheWorkingDirectoryWithItsSubdirectoriesInOrder) {
    Tree tree;
    ShownList shown;
    EXPECT_EQ(shown.list.directory(), q(tree.base));
    EXPECT_EQ(linesOf(shown.list), expectedLines(tree.base, {"alfa", "Beta", "gamma"}));
    const int current = rowOf(shown.list, q(fs::path(tree.base).filename().string()));
    EXPECT_EQ(shown.list.currentIndex().row(), current);
    EXPECT_TRUE(shown.list.selectionModel()->isSelected(shown.list.currentIndex()));
}

TEST(DirectoryList, DoubleClicksMoveThroughTheTreeAndTheWorkingDirectoryFollows) {
    Tree tree;
    ShownList shown;
    auto& list = shown.list;

    doubleClick(list, rowOf(list, "alfa"));
    EXPECT_EQ(list.directory(), q(in(tree.base, "alfa")));
    EXPECT_EQ(runtime::workingDirectory(), in(tree.base, "alfa"));
    EXPECT_EQ(linesOf(list), expectedLines(in(tree.base, "alfa"), {"uno"}));

    doubleClick(list, rowOf(list, "uno"));
    EXPECT_EQ(list.directory(), q(in(tree.base, "alfa/uno")));

    // A path line gives the directory down to that line.
    doubleClick(list, rowOf(list, q(fs::path(tree.base).filename().string())));
    EXPECT_EQ(list.directory(), q(tree.base));
    EXPECT_EQ(runtime::workingDirectory(), tree.base);

    // The root alone ends in a separator.
    doubleClick(list, 0);
    EXPECT_EQ(list.directory(), q(rootOf(tree.base)));
    EXPECT_EQ(runtime::workingDirectory(), rootOf(tree.base));
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_NE(tree.base.back(), static_cast<char>(fs::path::preferred_separator));
}

TEST(DirectoryList, ASingleClickOrEnterOnlyHighlights) {
    Tree tree;
    ShownList shown;
    auto& list = shown.list;
    const int beta = rowOf(list, "Beta");
    click(list, beta);
    EXPECT_EQ(list.currentIndex().row(), beta);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Enter);
    EXPECT_EQ(list.directory(), q(tree.base));
    EXPECT_EQ(runtime::workingDirectory(), tree.base);
}

TEST(DirectoryList, ADirectoryRemovedMeanwhileFailsAndTheCurrentOneStays) {
    Tree tree;
    ShownList shown;
    auto& list = shown.list;
    fs::remove(in(tree.base, "gamma"));
    QString title;
    const QString message =
        messageShownBy([&] { doubleClick(list, rowOf(list, "gamma")); }, &title);
    EXPECT_EQ(message, QStringLiteral("Invalid filename."));
    EXPECT_EQ(title, QStringLiteral("Lindqual"));
    EXPECT_EQ(list.directory(), q(tree.base));
    EXPECT_EQ(runtime::workingDirectory(), tree.base);
    EXPECT_EQ(linesOf(list), expectedLines(tree.base, {"alfa", "Beta", "gamma"}));
}

TEST(DirectoryList, TheLabelShowsTheDirectoryShortenedButTheListKeepsItWhole) {
    Tree tree;
    const std::string deep = in(tree.base, "carpeta_de_cargas_mensuales/del_ejercicio/2024");
    fs::create_directories(deep);
    ShownList shown;
    auto& list = shown.list;
    ui::Label label{QString()};
    label.setFont(ui::standardFont());
    list.setLabel(&label);
    list.setDirectory(q(deep));
    EXPECT_EQ(list.directory(), q(deep));
    const QString root = q(rootOf(tree.base));
    EXPECT_EQ(label.text(), root + q(in("...", "del_ejercicio/2024")));
    EXPECT_EQ(label.size(), label.sizeHint());
    list.setDirectory(root);
    EXPECT_EQ(label.text(), root);
}

TEST(DirectoryList, ANameCutAtTheListsEdgeIsShownWholeAsItsTooltip) {
    Tree tree;
    const QString name = QStringLiteral("informes_de_las_cargas_mensuales_del_ejercicio_2024");
    fs::create_directories(in(tree.base, ui::narrow(name)));
    ShownList shown;
    auto& list = shown.list;
    const QRect line = list.visualRect(list.model()->index(rowOf(list, name), 0));
    ASSERT_GT(list.fontMetrics().horizontalAdvance(name), list.viewport()->width() - line.left());
    QHelpEvent help(QEvent::ToolTip, line.center(), list.viewport()->mapToGlobal(line.center()));
    QApplication::sendEvent(list.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), name);
    QToolTip::hideText();
}

TEST(DirectoryList, ATrailingSeparatorIsDropped) {
    Tree tree;
    ShownList shown;
    shown.list.setDirectory(q(in(tree.base, "alfa/")));
    EXPECT_EQ(shown.list.directory(), q(in(tree.base, "alfa")));
}
