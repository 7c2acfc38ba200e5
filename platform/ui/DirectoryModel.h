#pragma once

#include <QAbstractListModel>
#include <QPixmap>
#include <QStringList>

namespace ui {

// The lines of a directory list: the path from the root down to the current directory as open
// folders, then the current directory's subdirectories as closed folders one level deeper.
class DirectoryModel : public QAbstractListModel {
    Q_OBJECT

public:
    // How deep a line stands: the root is 0.
    static constexpr int LevelRole = Qt::UserRole;

    explicit DirectoryModel(QObject* parent = nullptr);

    void setLines(QStringList path, QStringList subdirectories);

    int pathLineCount() const { return m_path.size(); }
    QString lineText(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList m_path;
    QStringList m_subdirectories;
    QPixmap m_open;
    QPixmap m_closed;
};

} // namespace ui
