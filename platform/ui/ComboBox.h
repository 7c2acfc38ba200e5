#pragma once

#include <QComboBox>

namespace ui {

// A combo box whose change signal means what a person did: picking an item from the list or
// editing the text. Selecting an item from code signals nothing.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    // `editable`: a drop-down with an edit field; otherwise a drop-down list.
    explicit ComboBox(bool editable, QWidget* parent = nullptr);

    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index < count() ? index : -1); }
    // The selected item's text; empty when none is selected, whatever the edit field holds.
    QString selectedText() const { return itemIndex() >= 0 ? itemText(itemIndex()) : QString(); }

signals:
    void changed();
};

} // namespace ui
