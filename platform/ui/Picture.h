#pragma once

#include <QImage>
#include <QString>

namespace ui {

// A picture of the program's resources, every one an XPM file. It is decoded from its lines: an
// image reader, even told the format, first reads every image plugin's description to ask whether
// one of them reads it.
QImage xpmPicture(const QString& resource);

} // namespace ui
