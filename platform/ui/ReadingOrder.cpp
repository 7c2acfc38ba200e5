#include "ui/ReadingOrder.h"

#include <QCollator>

#include <algorithm>

namespace ui {

void sortForReading(QStringList& texts) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(texts.begin(), texts.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace ui
