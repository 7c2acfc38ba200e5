#include "ui/MessageBox.h"

#include "ui/Application.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>

namespace ui {

namespace {

// What a title bar holds besides the title: the window's icon and its three buttons, with room
// to spare for window managers with larger ones. Window managers also write the title in a
// font of their own, commonly larger than the program's: half as wide again is allowed for.
// (Under openbox 120 pixels and the program's own font still cut "Lindqual".)
constexpr int titleBarButtonsWidth = 160;

class ClassicMessageBox : public QMessageBox {
public:
    ClassicMessageBox(Icon icon, const QString& title, const QString& text)
        : QMessageBox(icon, title, text) {
        // QMessageBox fixes its own size from its contents as it is shown; a spacer across its
        // grid is what makes it keep room for the title.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const int titleWidth =
            QFontMetrics(titleFont).horizontalAdvance(title) * 3 / 2 + titleBarButtonsWidth;
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(
                new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                grid->rowCount(), 0, 1, grid->columnCount());
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
};

// The button is the program's own, not the box's standard one, so that its caption stays "OK"
// in every language and it carries no picture in either box.
void showBox(QMessageBox::Icon icon, const QString& objectName, const QString& text) {
    ClassicMessageBox box(icon, Application::title(), text);
    box.setObjectName(objectName);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

void showMessage(const QString& text) {
    showBox(QMessageBox::NoIcon, QStringLiteral("MessageBox"), text);
}

void showError(const QString& text) {
    showBox(QMessageBox::Critical, QStringLiteral("ErrorBox"), text);
}

} // namespace ui
