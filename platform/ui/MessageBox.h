#pragma once

#include <QString>

namespace ui {

// Modal boxes titled with the application title, with one "OK" button that Enter and Esc also
// press, centred on the screen and wide enough for the title beside the window manager's buttons.

// Without icon.
void showMessage(const QString& text);

// With the stop icon.
void showError(const QString& text);

} // namespace ui
