#include "ui/ComboBox.h"

#include <QLineEdit>

namespace ui {

ComboBox::ComboBox(bool editable, QWidget* parent) : QComboBox(parent) {
    setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert); // Enter must not add the typed text as an item
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
    }
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
}

} // namespace ui
