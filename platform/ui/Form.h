#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

#include <functional>

namespace ui {

// The results of a modal showing.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// A window laid out in pixels, with the standard font and the classic keyboard rules: Enter
// presses the default button unless another push button has the focus; Esc presses a Cancel-kind
// BitButton where the window holds one and otherwise does nothing. It serves both as a modal
// dialog (showModal) and as a program's main window (show).
class Form : public QDialog {
public:
    // Centred on the screen at its first showing; later showings keep its place and size.
    explicit Form(QSize outerSize, QWidget* parent = nullptr);
    // Placed with its outer top-left corner at `screenPosition`, moved inside the available
    // screen when that place would put any part of it off the screen.
    Form(QSize outerSize, QPoint screenPosition, QWidget* parent = nullptr);

    // Shows the form modally: mrOk when an OK-kind button ended it, mrCancel otherwise (Cancel
    // button, Esc, the title bar's close box or the system menu).
    int showModal();

    // Runs on every showing, before the form is placed and before the user can act.
    void onShow(std::function<void()> handler);

    // The client area of a window of that outer size with the classic frame.
    static QSize clientSize(QSize outerSize);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centreOnScreen();
    void keepOnScreen();

    std::function<void()> m_showHandler;
    bool m_centreAtFirstShowing;
    bool m_shown = false;
};

} // namespace ui
