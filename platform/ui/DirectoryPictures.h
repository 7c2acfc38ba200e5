#pragma once

#include "runtime/Volumes.h"

#include <QPixmap>

namespace ui {

// The pictures of the drive box and the directory list.
QPixmap folderPicture(bool open);
QPixmap drivePicture(runtime::Volume::Kind kind);

} // namespace ui
