#include "ui/ReadingOrder.h"

#include <QCollator>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {

void sortForReading(QStringList& texts) {
    // Comparing sort keys is far cheaper than collating every pair of texts again. Keys are made
    // of case-folded texts because the "C" locale's keys keep case even when comparing ignores it.
    // Texts that fold alike are ordered by their code units without their keys: Qt's keys on
    // Windows end in bytes of no meaning (it sizes their buffer in bytes but fills characters),
    // so two keys of one text need not be equal.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Entry {
        QString folded;
        QCollatorSortKey key;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        QString folded = texts[i].toCaseFolded();
        QCollatorSortKey key = collator.sortKey(folded);
        entries.push_back({std::move(folded), std::move(key), i});
    }
    std::sort(entries.begin(), entries.end(), [&texts](const Entry& a, const Entry& b) {
        if (a.folded == b.folded)
            return texts[a.index] < texts[b.index];
        return a.key.compare(b.key) < 0;
    });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const auto& entry : entries)
        sorted.append(std::move(texts[entry.index]));
    texts = std::move(sorted);
}

} // namespace ui
