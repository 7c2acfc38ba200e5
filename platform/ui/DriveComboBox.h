#pragma once

#include "runtime/Volumes.h"

#include <QComboBox>
#include <QPointer>

#include <vector>

namespace ui {

class DirectoryList;

// A drive combo box: the host's volumes with their labels, devices or remote paths. Choosing one
// moves the linked directory list to the directory last used on it, or to its root; the box
// follows the list to the volume of its directory.
class DriveComboBox : public QComboBox {
    Q_OBJECT

public:
    // Lists the host's volumes.
    explicit DriveComboBox(QWidget* parent = nullptr);

    void setVolumes(std::vector<runtime::Volume> volumes);
    const std::vector<runtime::Volume>& volumes() const { return m_volumes; }

    // Shows the items in upper case; the volumes themselves keep their names.
    void setUpperCase(bool upperCase);

    void setDirectoryList(DirectoryList* list);

private:
    void fill();
    void chooseVolume(int index);
    void showVolumeOf(const QString& directory);

    std::vector<runtime::Volume> m_volumes;
    QPointer<DirectoryList> m_list;
    bool m_upperCase = false;
};

} // namespace ui
