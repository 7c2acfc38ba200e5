#include "ui/AccessibleName.h"

namespace ui {

void nameAfter(QWidget* field, const QString& caption) {
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name);
}

void nameAfter(QWidget* field, QLabel* caption) {
    caption->setBuddy(field);
    nameAfter(field, caption->text());
}

} // namespace ui
