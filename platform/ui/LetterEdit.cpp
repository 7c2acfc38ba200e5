#include "ui/LetterEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace ui {

namespace {

const Qt::KeyboardModifiers commandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

LetterEdit::LetterEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral(">a;_"));
}

QString LetterEdit::letterOrBlank() const {
    return text().isEmpty() ? QStringLiteral(" ") : text();
}

void LetterEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool typesCharacter =
        typed.size() == 1 && typed.at(0).isPrint() && !(event->modifiers() & commandModifiers);
    if (!typesCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The only position takes the letter wherever the caret stands.
    if (typed.at(0).isLetter())
        setText(typed.at(0).toUpper());
    else
        QApplication::beep();
    event->accept();
}

void LetterEdit::mousePressEvent(QMouseEvent* event) {
    m_leftPressed = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void LetterEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    const bool click = m_leftPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click)
        emit clicked();
}

} // namespace ui
