#include "ui/ListBox.h"

#include "runtime/ListError.h"
#include "ui/ReadingOrder.h"

namespace ui {

ListBox::ListBox(QWidget* parent) : QListView(parent) {
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void ListBox::setItems(QStringList items) {
    if (m_sorted) {
        if (items != m_lastGiven) {
            m_lastGiven = items;
            sortForReading(items);
            m_lastSorted = items;
        }
        items = m_lastSorted;
    }
    m_model.setStringList(items);
}

int ListBox::itemIndex() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void ListBox::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        setCurrentIndex(m_model.index(index));
    } else {
        selectionModel()->clear();
        setCurrentIndex(QModelIndex());
    }
}

QString ListBox::itemText(int index) const {
    if (index < 0 || index >= count())
        throw runtime::ListError();
    return m_model.stringList().at(index);
}

QString ListBox::selectedText() const {
    const int index = itemIndex();
    return index >= 0 ? itemText(index) : QString();
}

} // namespace ui
