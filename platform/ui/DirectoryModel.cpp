#include "ui/DirectoryModel.h"

#include "ui/DirectoryPictures.h"

namespace ui {

DirectoryModel::DirectoryModel(QObject* parent)
    : QAbstractListModel(parent), m_open(folderPicture(true)), m_closed(folderPicture(false)) {}

void DirectoryModel::setLines(QStringList path, QStringList subdirectories) {
    beginResetModel();
    m_path = std::move(path);
    m_subdirectories = std::move(subdirectories);
    endResetModel();
}

QString DirectoryModel::lineText(int row) const {
    return row < m_path.size() ? m_path.at(row) : m_subdirectories.at(row - m_path.size());
}

int DirectoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_path.size() + m_subdirectories.size();
}

QVariant DirectoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const bool onPath = index.row() < m_path.size();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // a long name is cut at the list's edge
        return lineText(index.row());
    case Qt::DecorationRole:
        return onPath ? m_open : m_closed;
    case LevelRole:
        return onPath ? index.row() : m_path.size();
    default:
        return QVariant();
    }
}

} // namespace ui
