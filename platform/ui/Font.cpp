#include "ui/Font.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

QFont standardFont() {
    static const QFont font = [] {
        // The classic face where the host has it; else faces of about its width, so that the
        // captions fit the places the windows give them.
        const QStringList families = QFontDatabase::families();
        QString chosen = QStringLiteral("Sans Serif");
        for (const QString& candidate :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
              QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")}) {
            if (families.contains(candidate)) {
                chosen = candidate;
                break;
            }
        }
        QFont f(chosen);
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

} // namespace ui
