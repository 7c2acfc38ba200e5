#include "ui/RadioGroup.h"

#include "runtime/ListError.h"
#include "ui/AccessibleName.h"

#include <QRadioButton>

namespace ui {

namespace {

// Room left around the buttons: the caption above, the frame on the other sides.
const QMargins buttonMargins(8, 14, 4, 4);

} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), m_columns(columns) {
    nameAfter(this, caption);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items.at(index), this);
        connect(button, &QRadioButton::toggled, this, [this, index](bool selected) {
            if (selected)
                select(index);
        });
        m_buttons.append(button);
    }
    arrange();
    updateTabStop();
}

QString RadioGroup::itemText(int index) const {
    checkIndex(index, 0);
    return m_buttons.at(index)->text();
}

void RadioGroup::setItemIndex(int index) {
    checkIndex(index, -1);
    if (index == m_itemIndex)
        return;
    if (index >= 0) {
        m_buttons.at(index)->setChecked(true);
        return;
    }
    // Exclusive buttons cannot be turned off one by one.
    QRadioButton* selected = m_buttons.at(m_itemIndex);
    selected->setAutoExclusive(false);
    selected->setChecked(false);
    selected->setAutoExclusive(true);
    select(-1);
}

void RadioGroup::checkIndex(int index, int lowest) const {
    if (index < lowest || index >= m_buttons.size())
        throw runtime::ListError();
}

void RadioGroup::select(int index) {
    m_itemIndex = index;
    updateTabStop();
    emit itemIndexChanged(index);
}

void RadioGroup::updateTabStop() {
    // The group is one place in the tab order, entered at its selected button (the first when
    // none is selected); the arrow keys move between the buttons.
    const int stop = m_itemIndex >= 0 ? m_itemIndex : 0;
    for (int index = 0; index < m_buttons.size(); ++index)
        m_buttons.at(index)->setFocusPolicy(index == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::arrange() {
    if (m_buttons.isEmpty())
        return;
    const int rows = (m_buttons.size() + m_columns - 1) / m_columns;
    const QRect area = rect().marginsRemoved(buttonMargins);
    const int width = area.width() / m_columns;
    const int height = area.height() / rows;
    for (int index = 0; index < m_buttons.size(); ++index) {
        m_buttons.at(index)->setGeometry(area.left() + index / rows * width,
                                         area.top() + index % rows * height, width, height);
    }
}

} // namespace ui
