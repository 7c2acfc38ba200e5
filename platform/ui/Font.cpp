#include "ui/Font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace ui {

QFont standardFont() {
    static const QFont font = [] {
        // The classic face where the host has it; else faces of about its width, so that the
        // captions fit the places the windows give them. Qt takes the first family it has.
        // Windows keeps the classic face as a bitmap font, which Qt draws a size too large (it
        // lists a bitmap face by its cell height but asks for that as the letters' height): there
        // the classic face is its TrueType successor of the same widths, "Microsoft Sans Serif".
        const QString classic = QStringLiteral("MS Sans Serif");
        QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                             QStringLiteral("DejaVu Sans Condensed")};
        if (QFontDatabase::hasFamily(classic))
            families.prepend(QFontDatabase::isSmoothlyScalable(classic)
                                 ? classic
                                 : QStringLiteral("Microsoft Sans Serif"));
        QFont f;
        f.setFamilies(families);
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

StandardFontAsDefault::StandardFontAsDefault() : m_previous(QApplication::font()) {
    QApplication::setFont(standardFont());
}

StandardFontAsDefault::~StandardFontAsDefault() {
    QApplication::setFont(m_previous);
}

} // namespace ui
