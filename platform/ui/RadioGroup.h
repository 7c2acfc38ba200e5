#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace ui {

// A captioned group of radio buttons, one per item, in columns filled one column after the other
// (with six items in three columns: 0 over 1, 2 over 3, 4 over 5). At most one item is selected;
// none is at first.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    // The selected item, -1 when none.
    int itemIndex() const { return m_itemIndex; }
    // Selects an item (-1: none); an index outside the items is refused.
    void setItemIndex(int index);

    // The caption of an item; an index outside the items is refused.
    QString itemText(int index) const;

    QRadioButton* button(int index) const { return m_buttons.at(index); }
    int count() const { return m_buttons.size(); }

signals:
    // Sent at every change of the selection, by the user or by code, once the new index is
    // recorded; never when the selection stays as it was.
    void itemIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void checkIndex(int index, int lowest) const;
    void select(int index);
    void updateTabStop();
    void arrange();

    QList<QRadioButton*> m_buttons;
    int m_columns;
    int m_itemIndex = -1;
};

} // namespace ui
