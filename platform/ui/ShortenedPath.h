#pragma once

#include "runtime/HostProfile.h"

#include <QFontMetrics>
#include <QString>

namespace ui {

// `directory` as a label shows it within `width` pixels: whole when it fits; otherwise its
// leading directories give way to "..." one at a time, then the root goes, and at the last only
// the directory's own name is left (shown even when that does not fit either).
QString shortenedPath(const QString& directory, const QFontMetrics& metrics, int width,
                      const runtime::HostProfile& profile = runtime::HostProfile::native());

} // namespace ui
