#pragma once

#include <QStyledItemDelegate>

namespace ui {

// Draws a directory list's line indented by its level, at a fixed line height.
class DirectoryItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    DirectoryItemDelegate(int lineHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QStyleOptionViewItem indented(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const;

    int m_lineHeight;
};

} // namespace ui
