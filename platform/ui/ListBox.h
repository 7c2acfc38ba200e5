#pragma once

#include <QListView>
#include <QStringList>
#include <QStringListModel>

namespace ui {

// A list box of texts with one selected item, optionally kept sorted as a person reads them: by
// the locale's collation, ignoring case. A view over a string model, so that refilling it with
// a hundred thousand names stays quick.
class ListBox : public QListView {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    void setSorted(bool sorted) { m_sorted = sorted; }

    // Replaces the items; a sorted box sorts them first. Nothing is selected afterwards.
    void setItems(QStringList items);
    void clear() { m_model.setStringList({}); }

    QStringList items() const { return m_model.stringList(); }
    int count() const { return m_model.rowCount(); }

    // The selected item's index, -1 when none.
    int itemIndex() const;
    void setItemIndex(int index);

    // The text of the item at `index`; an index outside the list is a failure.
    QString itemText(int index) const;
    // The selected item's text, empty when none is selected.
    QString selectedText() const;

private:
    QStringListModel m_model;
    bool m_sorted = false;
    // The alias box refills the table list at every keystroke, mostly with the same names:
    // the last names given and their sorted order spare collating them again.
    QStringList m_lastGiven;
    QStringList m_lastSorted;
};

} // namespace ui
