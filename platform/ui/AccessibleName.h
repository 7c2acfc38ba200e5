#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace ui {

// Gives `field` the name a screen reader speaks for it: the caption a person reads beside it,
// without its blanks or a final colon. Without one a field inside a group box is read with the
// group's title.
void nameAfter(QWidget* field, const QString& caption);

// The same with a label's caption; the label also becomes the field's buddy, since on Linux a
// combo box's name is its text and its caption reaches a screen reader only as the label that
// labels it.
void nameAfter(QWidget* field, QLabel* caption);

} // namespace ui
