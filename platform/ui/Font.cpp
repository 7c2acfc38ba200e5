#include "ui/Font.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

QFont standardFont()
{
    static const QFont font = [] {
        const QString classic = QStringLiteral("MS Sans Serif");
        QFont f(QFontDatabase::families().contains(classic) ? classic : QStringLiteral("Sans Serif"));
        if (f.family() != classic)
            f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

} // namespace ui
