#include "ui/BitButton.h"

#include "ui/Guard.h"
#include "ui/Picture.h"

#include <QBitmap>
#include <QDialog>
#include <QIcon>
#include <QPixmap>

#include <stdexcept>

// The pictures live in this static library, so their resource is registered explicitly; the
// macro must stand outside any namespace.
static bool registerGlyphs() {
    Q_INIT_RESOURCE(glyphs);
    return true;
}

namespace ui {

namespace {

// Each picture is read once: every dialog of the program shows the OK kind's.
QImage standardGlyph(BitButton::Kind kind) {
    [[maybe_unused]] static const bool registered = registerGlyphs();
    switch (kind) {
    case BitButton::Kind::Ok: {
        static const QImage ok = xpmPicture(QStringLiteral(":/ui/glyphs/ok.xpm"));
        return ok;
    }
    case BitButton::Kind::Cancel: {
        static const QImage cancel = xpmPicture(QStringLiteral(":/ui/glyphs/cancel.xpm"));
        return cancel;
    }
    case BitButton::Kind::Close: {
        static const QImage close = xpmPicture(QStringLiteral(":/ui/glyphs/close.xpm"));
        return close;
    }
    case BitButton::Kind::Custom:
        break;
    }
    return QImage();
}

QString standardCaption(BitButton::Kind kind) {
    switch (kind) {
    case BitButton::Kind::Ok:
        return QStringLiteral("OK");
    case BitButton::Kind::Cancel:
        return QStringLiteral("Cancel");
    case BitButton::Kind::Close:
        return QStringLiteral("Close");
    case BitButton::Kind::Custom:
        break;
    }
    return QString();
}

QPixmap transparentCell(const QImage& picture, int index, int width) {
    QPixmap cell = QPixmap::fromImage(picture.copy(index * width, 0, width, picture.height()));
    cell.setMask(cell.createMaskFromColor(QColor(picture.pixel(0, picture.height() - 1))));
    return cell;
}

} // namespace

BitButton::BitButton(Kind kind, QWidget* parent)
    : QPushButton(standardCaption(kind), parent), m_kind(kind) {
    if (kind != Kind::Custom)
        setGlyph(standardGlyph(kind));
    if (kind == Kind::Ok)
        setDefault(true);
    onSignal(this, &QAbstractButton::clicked, this, [this](bool) { actAsKind(); });
}

void BitButton::setGlyph(const QImage& picture, int cells) {
    if (picture.isNull() || cells < 1 || picture.width() % cells != 0)
        throw std::invalid_argument("The picture does not divide into the given number of cells");
    const int width = picture.width() / cells;
    QIcon icon(transparentCell(picture, 0, width));
    if (cells > 1)
        icon.addPixmap(transparentCell(picture, 1, width), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(width, picture.height()));
}

void BitButton::actAsKind() {
    auto* dialog = qobject_cast<QDialog*>(window());
    switch (m_kind) {
    case Kind::Ok:
        // A main window's OK button only runs its click handler.
        if (dialog && dialog->isModal())
            dialog->accept();
        break;
    case Kind::Cancel:
        if (dialog)
            dialog->reject();
        break;
    case Kind::Close:
        window()->close();
        break;
    case Kind::Custom:
        break;
    }
}

} // namespace ui
