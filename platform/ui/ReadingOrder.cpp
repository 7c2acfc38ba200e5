#include "ui/ReadingOrder.h"

#include <QCollator>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

void sortForReading(QStringList& texts) {
    // Comparing sort keys is far cheaper than collating every pair of texts again. Keys are made
    // of case-folded texts because the "C" locale's keys keep case even when comparing ignores it.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    keys.reserve(static_cast<std::size_t>(texts.size()));
    for (int i = 0; i < texts.size(); ++i)
        keys.emplace_back(collator.sortKey(texts[i].toCaseFolded()), i);
    std::sort(keys.begin(), keys.end(), [&texts](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : texts[a.second] < texts[b.second];
    });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const auto& key : keys)
        sorted.append(std::move(texts[key.second]));
    texts = std::move(sorted);
}

} // namespace ui
