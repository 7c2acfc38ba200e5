#include "ui/DirectoryList.h"

#include "runtime/Directories.h"
#include "runtime/DirectoryPath.h"
#include "ui/DirectoryItemDelegate.h"
#include "ui/DirectoryModel.h"
#include "ui/Guard.h"
#include "ui/NarrowText.h"
#include "ui/ReadingOrder.h"
#include "ui/ShortenedPath.h"

namespace ui {

namespace {

constexpr int lineHeight = 16;

const runtime::HostProfile& host() {
    return runtime::HostProfile::native();
}

} // namespace

DirectoryList::DirectoryList(QWidget* parent)
    : QListView(parent), m_model(new DirectoryModel(this)) {
    setModel(m_model);
    setItemDelegate(new DirectoryItemDelegate(lineHeight, this));
    setUniformItemSizes(true); // keeps a directory with thousands of subdirectories fast
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    // Only a double click opens a line: `activated` also fires on Enter, which belongs to the
    // window's default button.
    onSignal(this, &QAbstractItemView::doubleClicked, this,
             [this](const QModelIndex& index) { setDirectory(lineDirectory(index.row())); });
    setDirectory(widen(runtime::workingDirectory()));
}

void DirectoryList::setDirectory(const QString& directory) {
    const auto path = runtime::DirectoryPath::parse(narrow(directory), host());
    const auto full = path.upTo(path.names.size(), host());
    // Read before entering, so that a failure of either leaves the process where it was.
    const auto names = runtime::subdirectories(full);
    runtime::changeDirectory(full);

    QStringList lines{widen(path.root)};
    for (const auto& name : path.names)
        lines.append(widen(name));
    QStringList subdirectories;
    subdirectories.reserve(static_cast<int>(names.size()));
    for (const auto& name : names)
        subdirectories.append(widen(name));
    sortForReading(subdirectories);

    m_directory = widen(full);
    const int current = lines.size() - 1;
    m_model->setLines(std::move(lines), std::move(subdirectories));
    setCurrentIndex(m_model->index(current));
    scrollTo(currentIndex());
    showInLabel();
    emit directoryChanged(m_directory);
}

void DirectoryList::setLabel(Label* label) {
    m_label = label;
    showInLabel();
}

QString DirectoryList::lineDirectory(int row) const {
    const auto path = runtime::DirectoryPath::parse(narrow(m_directory), host());
    if (row < m_model->pathLineCount())
        return QString::fromLocal8Bit(path.upTo(static_cast<std::size_t>(row), host()));
    return QString::fromLocal8Bit(
        runtime::childDirectory(narrow(m_directory), narrow(m_model->lineText(row)), host()));
}

void DirectoryList::showInLabel() {
    if (!m_label)
        return;
    m_label->setCaption(shortenedPath(m_directory, m_label->fontMetrics(), width()));
}

} // namespace ui
