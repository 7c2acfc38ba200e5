#include "ui/ReadingOrder.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace ui {

namespace {

// How two texts compare by their code points, as their UTF-8 bytes do: UTF-16 puts a character
// beyond U+FFFF (two surrogate units) before U+E000..U+FFFF, so its surrogates rank above them.
int compareCodePoints(const QString& a, const QString& b) {
    const auto rank = [](char16_t unit) -> int {
        if (unit < 0xD800)
            return unit;
        return unit >= 0xE000 ? unit - 0x800 : unit + 0x2000;
    };
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (x[i] != y[i])
            return rank(x[i].unicode()) < rank(y[i].unicode()) ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace

void sortForReading(QStringList& texts) {
    // Keys are made of case-folded texts because the "C" locale's keys keep case even when
    // comparing ignores it. Texts that fold alike are ordered by their code units without their
    // keys: Qt's keys on Windows end in bytes of no meaning (it sizes their buffer in bytes but
    // fills characters), so two keys of one text need not be equal. The positions are sorted,
    // not the texts with their keys, which Qt copies rather than moves. The "C" collation needs
    // no keys: it is the order of the folded texts' code points, which its keys (the folded text
    // in UTF-8) give.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const std::size_t count = static_cast<std::size_t>(texts.size());
    std::vector<QString> folded;
    folded.reserve(count);
    for (const QString& text : std::as_const(texts))
        folded.push_back(text.toCaseFolded());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    const auto byCodeUnits = [&texts](int a, int b) { return texts.at(a) < texts.at(b); };

    if (collator.locale().language() == QLocale::C) {
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int compared = compareCodePoints(folded[a], folded[b]);
            return compared != 0 ? compared < 0 : byCodeUnits(a, b);
        });
    } else {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(count);
        for (const QString& text : folded)
            keys.push_back(collator.sortKey(text));
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            if (folded[a] == folded[b])
                return byCodeUnits(a, b);
            return keys[a].compare(keys[b]) < 0;
        });
    }
    QStringList sorted;
    sorted.reserve(texts.size());
    for (int index : order)
        sorted.append(texts.at(index));
    texts = std::move(sorted);
}

} // namespace ui
