#pragma once

#include <QFont>

namespace ui {

// "MS Sans Serif" 8 point where the host has it (on Windows by its TrueType successor, of the same
// widths), else the host's sans font at the same 11 pixels.
QFont standardFont();

// While it lives the standard font is also the application's. Qt lays out every new line edit
// once in the application's font before it takes its window's: windows made meanwhile load no
// face that they do not show. Qt's own dialogs and boxes keep the application's font.
class StandardFontAsDefault {
public:
    StandardFontAsDefault();
    ~StandardFontAsDefault();
    StandardFontAsDefault(const StandardFontAsDefault&) = delete;
    StandardFontAsDefault& operator=(const StandardFontAsDefault&) = delete;

private:
    QFont m_previous;
};

} // namespace ui
