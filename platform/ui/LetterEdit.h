#pragma once

#include <QLineEdit>

namespace ui {

// A masked edit of a single position that takes one letter (a letter as Unicode classifies it,
// accented ones included), shown in upper case, and shows "_" while empty. A key that would type
// anything else is refused with the system beep. It has no change handler: `clicked` is its only
// event, sent when the left mouse button is pressed and released inside it.
class LetterEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LetterEdit(QWidget* parent = nullptr);

    // The letter, or a single blank while the position is empty, as the mask keeps its text.
    QString letterOrBlank() const;

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_leftPressed = false;
};

} // namespace ui
