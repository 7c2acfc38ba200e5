#pragma once

#include <QFont>

namespace ui {

// "MS Sans Serif" 8 point where the host has it (on Windows by its TrueType successor, of the same
// widths), else the host's sans font at the same 11 pixels.
QFont standardFont();

} // namespace ui
