#pragma once

#include <QWidget>

namespace ui {

// The system colours a control's background can take: the window colour of edits and lists, or
// the face colour of buttons (an edit in it reads as inactive).
enum class Colour { Window, ButtonFace };

// Gives the control that background in every state, enabled or not.
void setColour(QWidget* control, Colour colour);

} // namespace ui
