#include "ui/ReadingOrder.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace ui {

namespace {

char32_t nextCodePoint(const QString& text, qsizetype& at) {
    const char16_t unit = text[at++].unicode();
    if (QChar::isHighSurrogate(unit) && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[at++].unicode());
    return unit;
}

// How two texts compare by the code points of their case-folded forms, as the "C" collation's
// keys (the folded text in UTF-8) compare; folded as they are read, not copied.
int compareFoldedCodePoints(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = QChar::toCaseFolded(nextCodePoint(a, i));
        const char32_t y = QChar::toCaseFolded(nextCodePoint(b, j));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return i < a.size() ? 1 : j < b.size() ? -1 : 0;
}

} // namespace

void sortForReading(QStringList& texts) {
    // Keys are made of case-folded texts because the "C" locale's keys keep case even when
    // comparing ignores it. Texts that fold alike are ordered by their code units without their
    // keys: Qt's keys on Windows end in bytes of no meaning (it sizes their buffer in bytes but
    // fills characters), so two keys of one text need not be equal. The positions are sorted,
    // not the texts with their keys, which Qt copies rather than moves. The "C" collation needs
    // no keys: it is the order of the folded texts' code points.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const std::size_t count = static_cast<std::size_t>(texts.size());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    const auto byCodeUnits = [&texts](int a, int b) { return texts.at(a) < texts.at(b); };

    if (collator.locale().language() == QLocale::C) {
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int compared = compareFoldedCodePoints(texts.at(a), texts.at(b));
            return compared != 0 ? compared < 0 : byCodeUnits(a, b);
        });
    } else {
        std::vector<QString> folded;
        folded.reserve(count);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(count);
        for (const QString& text : std::as_const(texts)) {
            folded.push_back(text.toCaseFolded());
            keys.push_back(collator.sortKey(folded.back()));
        }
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
