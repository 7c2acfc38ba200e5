#pragma once

#include <QStringList>

namespace ui {

// Sorts as a person reads: by the locale's collation, ignoring case. Texts that differ only in
// case keep a fixed order, the one of their character codes.
void sortForReading(QStringList& texts);

} // namespace ui
