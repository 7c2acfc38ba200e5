#include "ui/AccessibleName.h"

namespace ui {

void nameAfter(QWidget* field, const QString& caption) {
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name);
}

} // namespace ui
