#include "ui/ReadingOrder.h"

#include <QCollator>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace ui {

namespace {

// A text as the "C" collation reads it: its case-folded units, which for a text of ASCII alone
// are its own with A-Z lowered as they are read, so that a plain name is neither copied nor
// folded. `prefix` holds the first eight folded units as bytes, a unit beyond ASCII as 0xFF and
// the rest 0, so that it orders as the texts do and most comparisons read no text.
struct CodePointKey {
    std::uint64_t prefix;
    const QChar* units;
    qsizetype size;
    int index;
};

char16_t foldedAscii(char16_t unit) {
    return static_cast<unsigned>(unit - u'A') < 26u ? static_cast<char16_t>(unit + (u'a' - u'A'))
                                                    : unit;
}

CodePointKey codePointKey(const QString& folded, int index) {
    std::uint64_t prefix = 0;
    int shift = 56;
    for (qsizetype i = 0; i < std::min<qsizetype>(folded.size(), 8); ++i, shift -= 8) {
        const char16_t unit = foldedAscii(folded[i].unicode());
        if (unit >= 0x80) {
            prefix |= std::uint64_t{0xFF} << shift;
            break;
        }
        prefix |= std::uint64_t{unit} << shift;
    }
    return {prefix, folded.constData(), folded.size(), index};
}

// How two folded texts compare by their code points, as their UTF-8 bytes do: UTF-16 puts a
// character beyond U+FFFF (two surrogate units) before U+E000..U+FFFF, so its surrogates rank
// above them.
int compareCodePoints(const CodePointKey& a, const CodePointKey& b) {
    const auto rank = [](char16_t unit) -> int {
        if (unit < 0xD800)
            return unit;
        return unit >= 0xE000 ? unit - 0x800 : unit + 0x2000;
    };
    const qsizetype common = std::min(a.size, b.size);
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = foldedAscii(a.units[i].unicode());
        const char16_t y = foldedAscii(b.units[i].unicode());
        if (x != y)
            return rank(x) < rank(y) ? -1 : 1;
    }
    return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The "C" collation needs no keys: it is the order of the folded texts' code points, which its
// keys (the folded text in UTF-8) give.
std::vector<int> orderByCodePoints(const QStringList& texts) {
    const std::size_t count = static_cast<std::size_t>(texts.size());
    // The keys point into the folded texts' buffers, which stay where they are when the vector
    // moves its texts.
    std::vector<QString> folded;
    std::vector<CodePointKey> keys;
    keys.reserve(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const QString& text = texts.at(i);
        if (isAscii(text)) {
            keys.push_back(codePointKey(text, i));
        } else {
            folded.push_back(text.toCaseFolded());
            keys.push_back(codePointKey(folded.back(), i));
        }
    }
    std::sort(keys.begin(), keys.end(), [&texts](const CodePointKey& a, const CodePointKey& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int compared = compareCodePoints(a, b);
        return compared != 0 ? compared < 0 : texts.at(a.index) < texts.at(b.index);
    });
    std::vector<int> order;
    order.reserve(count);
    for (const CodePointKey& key : keys)
        order.push_back(key.index);
    return order;
}

// The positions are sorted, not the texts with their keys, which Qt copies rather than moves.
std::vector<int> orderByCollation(const QStringList& texts, const QCollator& collator) {
    const std::size_t count = static_cast<std::size_t>(texts.size());
    std::vector<QString> folded;
    folded.reserve(count);
    for (const QString& text : texts)
        folded.push_back(text.toCaseFolded());
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (const QString& text : folded)
        keys.push_back(collator.sortKey(text));
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (folded[a] == folded[b])
            return texts.at(a) < texts.at(b);
        return keys[a].compare(keys[b]) < 0;
    });
    return order;
}

} // namespace

void sortForReading(QStringList& texts) {
    // Keys are made of case-folded texts because the "C" locale's keys keep case even when
    // comparing ignores it. Texts that fold alike are ordered by their code units without their
    // keys: Qt's keys on Windows end in bytes of no meaning (it sizes their buffer in bytes but
    // fills characters), so two keys of one text need not be equal.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const std::vector<int> order = collator.locale().language() == QLocale::C
                                       ? orderByCodePoints(texts)
                                       : orderByCollation(texts, collator);
    QStringList sorted(texts.size());
    std::transform(order.begin(), order.end(), sorted.begin(),
                   [&texts](int index) { return texts.at(index); });
    texts = std::move(sorted);
}

} // namespace ui
