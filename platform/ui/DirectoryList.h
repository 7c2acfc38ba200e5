#pragma once

#include "ui/Label.h"

#include <QListView>
#include <QPointer>
#include <QString>

namespace ui {

class DirectoryModel;

// A directory list box: the path from the root down to the current directory as open folders,
// the current one highlighted, then its subdirectories in reading order as closed folders.
// Double-clicking a line makes its directory current; a single click only highlights it, and
// Enter is left to the window. Every change also makes the directory the process's working
// directory and shows it, shortened to the list's width, in the linked label.
class DirectoryList : public QListView {
    Q_OBJECT

public:
    // Opens on the process's working directory.
    explicit DirectoryList(QWidget* parent = nullptr);

    // The full path of the current directory: a root ends in a separator, others do not.
    QString directory() const { return m_directory; }

    // Makes the full path `directory` current. A directory that cannot be read or entered raises
    // runtime::IoError and leaves everything as it was.
    void setDirectory(const QString& directory);

    // The label that shows the current directory from now on.
    void setLabel(Label* label);

signals:
    void directoryChanged(const QString& directory);

private:
    // The directory of the line `row`: a path line's directory down to it, a subdirectory's full
    // path.
    QString lineDirectory(int row) const;
    void showInLabel();

    DirectoryModel* m_model;
    QString m_directory;
    QPointer<Label> m_label;
};

} // namespace ui
