#include "ui/CreateControl.h"

namespace ui {

void growToCaption(QWidget* control) {
    const int needed = control->sizeHint().width();
    if (control->width() < needed)
        control->resize(needed, control->height());
}

} // namespace ui
