#include "ui/ComboBox.h"

#include <QLineEdit>

namespace ui {

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent) {
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert); // Enter must not add the typed text as an item
        setDuplicatesEnabled(true);           // nor look the text up among the items
        setCompleter(nullptr);
        // Qt selects the item whose text was typed once editing finishes; here the typed text
        // never chooses an item.
        disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
    }
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
}

} // namespace ui
