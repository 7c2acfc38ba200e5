#pragma once

#include <QImage>
#include <QPushButton>

namespace ui {

// A push button with a picture before its caption. The standard kinds bring their caption and
// picture and act when clicked, before any click handler connected to `clicked`:
// - Ok: the window's default button; in a modal dialog it ends the dialog with mrOk.
// - Cancel: Esc presses it (see Form); it ends its dialog with mrCancel.
// - Close: closes the window that holds it.
class BitButton : public QPushButton {
    Q_OBJECT

public:
    enum class Kind { Custom, Ok, Cancel, Close };

    explicit BitButton(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }

    // A picture of `cells` square cells side by side: the normal look, then the disabled look
    // (with one cell the disabled look is derived from it). The colour of the lower-left pixel is
    // drawn transparent.
    void setGlyph(const QImage& picture, int cells = 1);

private:
    void actAsKind();

    Kind m_kind;
};

} // namespace ui
