#include "ui/DriveComboBox.h"

#include "runtime/Directories.h"
#include "ui/DirectoryList.h"
#include "ui/DirectoryPictures.h"
#include "ui/Guard.h"
#include "ui/NarrowText.h"

namespace ui {

namespace {

// "C: [SISTEMA]", "/home [DATOS]", "/mnt/nas [nas:/export]".
QString textOf(const runtime::Volume& volume) {
    const auto& profile = runtime::HostProfile::native();
    QString root = widen(volume.root);
    if (root.size() > 1 && root.endsWith(QLatin1Char(profile.separator)))
        root.chop(1);
    if (volume.name.empty())
        return root;
    return root + QStringLiteral(" [") + widen(volume.name) + QLatin1Char(']');
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(16, 16));
    // `activated` means the user chose an item; selecting one from code signals nothing.
    onSignal(this, &QComboBox::activated, this, [this](int index) { chooseVolume(index); });
    setVolumes(runtime::hostVolumes());
}

void DriveComboBox::setVolumes(std::vector<runtime::Volume> volumes) {
    m_volumes = std::move(volumes);
    fill();
}

void DriveComboBox::setUpperCase(bool upperCase) {
    m_upperCase = upperCase;
    fill();
}

void DriveComboBox::setDirectoryList(DirectoryList* list) {
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (!list)
        return;
    connect(list, &DirectoryList::directoryChanged, this, &DriveComboBox::showVolumeOf);
    showVolumeOf(list->directory());
}

void DriveComboBox::fill() {
    const int current = currentIndex();
    clear();
    for (const auto& volume : m_volumes) {
        const QString text = textOf(volume);
        addItem(drivePicture(volume.kind), m_upperCase ? text.toUpper() : text);
    }
    setCurrentIndex(current < count() ? current : -1);
    if (m_list)
        showVolumeOf(m_list->directory());
}

void DriveComboBox::chooseVolume(int index) {
    if (!m_list)
        return;
    const auto& volume = m_volumes.at(static_cast<std::size_t>(index));
    m_list->setDirectory(widen(runtime::lastDirectoryOn(volume, m_volumes)));
}

void DriveComboBox::showVolumeOf(const QString& directory) {
    const auto index = runtime::volumeIndexOf(narrow(directory), m_volumes);
    if (index != std::string::npos)
        setCurrentIndex(static_cast<int>(index));
}

} // namespace ui
