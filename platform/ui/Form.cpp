#include "ui/Form.h"

#include "ui/BitButton.h"
#include "ui/Font.h"
#include "ui/Guard.h"

#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

// The classic frame: 4-pixel borders and a 19-pixel caption.
const QSize frameExtent(8, 27);

} // namespace

Form::Form(QSize outerSize, QWidget* parent) : QDialog(parent), m_centreAtFirstShowing(true) {
    // A sizeable window with system menu, minimise and maximise boxes, also when it is a dialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(standardFont());
    resize(clientSize(outerSize));
}

Form::Form(QSize outerSize, QPoint screenPosition, QWidget* parent) : Form(outerSize, parent) {
    m_centreAtFirstShowing = false;
    move(screenPosition);
}

int Form::showModal() {
    return exec() == QDialog::Accepted ? mrOk : mrCancel;
}

void Form::onShow(std::function<void()> handler) {
    m_showHandler = std::move(handler);
}

QSize Form::clientSize(QSize outerSize) {
    return outerSize - frameExtent;
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system restoring a minimised window; only a
    // showing by the program counts.
    if (event->spontaneous())
        return;
    if (m_showHandler)
        guard(m_showHandler);
    if (!m_shown) {
        if (m_centreAtFirstShowing)
            centreOnScreen();
        else
            keepOnScreen();
    }
    m_shown = true;
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    for (BitButton* button : findChildren<BitButton*>()) {
        if (button->kind() == BitButton::Kind::Cancel && button->isVisible() &&
            button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void Form::centreOnScreen() {
    QRect outer(QPoint(), size() + frameExtent);
    outer.moveCenter(screen()->availableGeometry().center());
    move(outer.topLeft());
}

void Form::keepOnScreen() {
    // Right and bottom first, so that a window larger than the screen keeps its title bar and
    // its left edge on it.
    const QRect available = screen()->availableGeometry();
    QRect outer(pos(), size() + frameExtent);
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    move(outer.topLeft());
}

} // namespace ui
