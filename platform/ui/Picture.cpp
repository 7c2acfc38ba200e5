#include "ui/Picture.h"

#include <QByteArray>
#include <QFile>

#include <vector>

namespace ui {

QImage xpmPicture(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray text = file.readAll();
    // An XPM file is C source whose quoted strings are the picture's lines, in order.
    std::vector<QByteArray> lines;
    for (qsizetype open = text.indexOf('"'); open >= 0;) {
        const qsizetype close = text.indexOf('"', open + 1);
        if (close < 0)
            break;
        lines.push_back(text.mid(open + 1, close - open - 1));
        open = text.indexOf('"', close + 1);
    }
    std::vector<const char*> rows;
    for (const QByteArray& line : lines)
        rows.push_back(line.constData());
    return QImage(rows.data());
}

} // namespace ui
