#include "ui/Font.h"

#include <QStringList>

namespace ui {

QFont standardFont() {
    static const QFont font = [] {
        // The classic face where the host has it; else faces of about its width, so that the
        // captions fit the places the windows give them. Qt takes the first family it has.
        QFont f;
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

} // namespace ui
