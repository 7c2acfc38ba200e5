#pragma once

#include <QListWidget>
#include <QStringList>

namespace ui {

// A list box whose items may be kept sorted as a person reads them: by the locale's collation,
// ignoring case.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    void setSorted(bool sorted) { m_sorted = sorted; }
    bool isSorted() const { return m_sorted; }

    // Replaces the items; a sorted box sorts them first.
    void setItems(QStringList items);

    QStringList items() const;

    // The selected item's index, -1 when none.
    int itemIndex() const { return currentRow(); }
    void setItemIndex(int index);

    // The text of the item at `index`; an index outside the list is a failure.
    QString itemText(int index) const;

private:
    bool m_sorted = false;
};

} // namespace ui
