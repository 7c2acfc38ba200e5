#include "ui/ListBox.h"

#include "ui/ListError.h"

#include <QCollator>

#include <algorithm>

namespace ui {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true); // keeps refilling a long list fast
}

void ListBox::setItems(QStringList items)
{
    if (m_sorted) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(items.begin(), items.end(), collator);
    }
    setUpdatesEnabled(false);
    clear();
    addItems(items);
    setUpdatesEnabled(true);
}

QStringList ListBox::items() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

void ListBox::setItemIndex(int index)
{
    setCurrentRow(index < count() ? index : -1);
}

QString ListBox::itemText(int index) const
{
    if (index < 0 || index >= count())
        throw ListError();
    return item(index)->text();
}

} // namespace ui
