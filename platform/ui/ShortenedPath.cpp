#include "ui/ShortenedPath.h"

#include "runtime/DirectoryPath.h"
#include "ui/NarrowText.h"

#include <QStringList>

namespace ui {

QString shortenedPath(const QString& directory, const QFontMetrics& metrics, int width,
                      const runtime::HostProfile& profile) {
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    if (fits(directory))
        return directory;
    const auto path = runtime::DirectoryPath::parse(narrow(directory), profile);
    if (path.names.empty())
        return directory;
    const QString separator(QLatin1Char(profile.separator));
    const QString ellipsis = QStringLiteral("...") + separator;
    QStringList names;
    for (const auto& name : path.names)
        names.append(widen(name));
    const QString root = widen(path.root);
    for (int kept = names.size() - 1; kept >= 1; --kept) {
        const QString text = root + ellipsis + names.mid(names.size() - kept).join(separator);
        if (fits(text))
            return text;
    }
    if (names.size() >= 2 && fits(ellipsis + names.last()))
        return ellipsis + names.last();
    return names.last();
}

} // namespace ui
