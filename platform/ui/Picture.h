#pragma once

#include <QImage>
#include <QString>

namespace ui {

// A picture of the program's resources, every one an XPM file. It is read as XPM without
// guessing: asked to guess, Qt loads each of its image plugins to ask whether it reads the file.
QImage xpmPicture(const QString& resource);

} // namespace ui
