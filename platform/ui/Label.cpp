#include "ui/Label.h"

namespace ui {

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
    setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    resize(sizeHint());
}

} // namespace ui
