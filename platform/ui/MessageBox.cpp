#include "ui/MessageBox.h"

#include "ui/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace ui {

namespace {

// What a title bar holds besides the title: the window's icon and its three buttons, with room
// to spare for window managers with larger ones.
constexpr int titleBarButtonsWidth = 120;

class ClassicMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // QMessageBox fixes its size from its text as it is shown; only then can it be widened.
        QMessageBox::showEvent(event);
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        const int titleWidth =
            QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + titleBarButtonsWidth;
        if (width() < titleWidth)
            setFixedWidth(titleWidth);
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
