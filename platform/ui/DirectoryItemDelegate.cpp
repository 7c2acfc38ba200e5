#include "ui/DirectoryItemDelegate.h"

#include "ui/DirectoryModel.h"

namespace ui {

namespace {

constexpr int indentPerLevel = 8;

} // namespace

DirectoryItemDelegate::DirectoryItemDelegate(int lineHeight, QObject* parent)
    : QStyledItemDelegate(parent), m_lineHeight(lineHeight) {}

void DirectoryItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, indented(option, index), index);
}

QSize DirectoryItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return QSize(size.width() + index.data(DirectoryModel::LevelRole).toInt() * indentPerLevel,
                 m_lineHeight);
}

QStyleOptionViewItem DirectoryItemDelegate::indented(const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const {
    QStyleOptionViewItem shifted(option);
    shifted.rect.setLeft(option.rect.left() +
                         index.data(DirectoryModel::LevelRole).toInt() * indentPerLevel);
    return shifted;
}

} // namespace ui
