#include "ui/Picture.h"

#include <QImageReader>

namespace ui {

QImage xpmPicture(const QString& resource) {
    QImageReader reader(resource, "xpm");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace ui
