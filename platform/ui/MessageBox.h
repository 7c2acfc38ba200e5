#pragma once

#include <QString>

namespace ui {

// A modal box without icon, titled with the application title, with one "OK" button that Enter
// and Esc also press, centred on the screen.
void showMessage(const QString& text);

} // namespace ui
