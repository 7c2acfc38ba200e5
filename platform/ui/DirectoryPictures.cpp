#include "ui/DirectoryPictures.h"

#include "ui/Picture.h"

// The pictures live in this static library, so their resource is registered explicitly; the
// macro must stand outside any namespace.
static bool registerDirectoryPictures() {
    Q_INIT_RESOURCE(directory);
    return true;
}

namespace ui {

namespace {

QPixmap picture(const char* name) {
    [[maybe_unused]] static const bool registered = registerDirectoryPictures();
    return QPixmap::fromImage(xpmPicture(QStringLiteral(":/ui/directory/") + QLatin1String(name)));
}

} // namespace

QPixmap folderPicture(bool open) {
    return picture(open ? "folder-open.xpm" : "folder-closed.xpm");
}

QPixmap drivePicture(runtime::Volume::Kind kind) {
    switch (kind) {
    case runtime::Volume::Kind::Removable:
        return picture("drive-removable.xpm");
    case runtime::Volume::Kind::Network:
        return picture("drive-network.xpm");
    case runtime::Volume::Kind::Optical:
        return picture("drive-optical.xpm");
    case runtime::Volume::Kind::Fixed:
        break;
    }
    return picture("drive-fixed.xpm");
}

} // namespace ui
