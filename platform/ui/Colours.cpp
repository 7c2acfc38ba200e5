#include "ui/Colours.h"

#include <QApplication>
#include <QPalette>

namespace ui {

void setColour(QWidget* control, Colour colour) {
    const QPalette::ColorRole role = colour == Colour::Window ? QPalette::Base : QPalette::Button;
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(role));
    control->setPalette(palette);
}

} // namespace ui
