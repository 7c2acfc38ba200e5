#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// Gives `field` the name a screen reader speaks for it: the caption a person reads beside it,
// without its blanks or a final colon. Without one a field inside a group box is read with the
// group's title.
void nameAfter(QWidget* field, const QString& caption);

} // namespace ui
