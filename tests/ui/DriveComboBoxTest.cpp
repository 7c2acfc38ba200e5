#include "ui/DriveComboBox.h"
#include "ui/DirectoryList.h"
#include "ui/Font.h"
#include "ui/NarrowText.h"

#include "runtime/Directories.h"
#include "support/Modal.h"
#include "support/TempDir.h"

#include <QAbstractItemView>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using runtime::Volume;

namespace {

QString q(const std::string& text) {
    return ui::widen(text);
}

// `relative` under `directory`, written with the host's separator.
std::string in(const std::string& directory, const std::string& relative) {
    return (fs::path(directory) / relative).make_preferred().string();
}

// Two volumes of our own under a temporary directory, besides the host's root.
struct Volumes {
    TempDir dir;
    std::string base = fs::canonical(dir.path()).string();
    WorkingDirectory working{base};
    std::string root = fs::path(base).root_path().make_preferred().string();
    std::vector<Volume> volumes{{root, "/dev/vda", Volume::Kind::Fixed},
                                {in(base, "datos"), "Datos Ana", Volume::Kind::Fixed},
                                {in(base, "nas"), "nas:/export", Volume::Kind::Network},
                                {in(base, "cdrom"), "", Volume::Kind::Optical}};

    Volumes() {
        fs::create_directories(in(base, "datos/cargas"));
        fs::create_directories(in(base, "nas"));
    }
};

struct LinkedBoxes {
    QWidget window;
    ui::DriveComboBox* drives = new ui::DriveComboBox(&window);
    ui::DirectoryList* list = new ui::DirectoryList(&window);

    explicit LinkedBoxes(const std::vector<Volume>& volumes) {
        window.setFont(ui::standardFont());
        window.resize(220, 200);
        drives->setGeometry(10, 10, 181, 19);
        list->setGeometry(10, 30, 181, 156);
        drives->setVolumes(volumes);
        drives->setDirectoryList(list);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Chooses an item as a person does: from the dropped-down list.
    void choose(int index) {
        dropDown();
        pick(index);
    }

    void dropDown() {
        drives->showPopup();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(drives->view()->window()));
    }

    void pick(int index) {
        QAbstractItemView* view = drives->view();
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    }
};

} // namespace

TEST(DriveComboBox, UpperCaseIsForTheEyesOnly) {
    Volumes v;
    ui::DriveComboBox drives;
    drives.setVolumes(v.volumes);
    EXPECT_EQ(drives.itemText(1), q(in(v.base, "datos") + " [Datos Ana]"));
    EXPECT_EQ(drives.itemText(3), q(in(v.base, "cdrom")));
    drives.setUpperCase(true);
    // A drive's root is shown by its name ("C:"), the POSIX root as it is.
    const std::string shownRoot =
        fs::path(v.base).has_root_name() ? fs::path(v.base).root_name().string() : v.root;
    EXPECT_EQ(drives.itemText(0), q(shownRoot + " [/DEV/VDA]").toUpper());
    EXPECT_EQ(drives.itemText(1), q(in(v.base, "datos") + " [Datos Ana]").toUpper());
    EXPECT_EQ(drives.itemText(2), q(in(v.base, "nas") + " [nas:/export]").toUpper());
    EXPECT_EQ(drives.volumes()[1].name, "Datos Ana");
}

TEST(DriveComboBox, ChoosingAVolumeOpensItsLastDirectoryOrItsRoot) {
    Volumes v;
    LinkedBoxes boxes(v.volumes);
    EXPECT_EQ(boxes.drives->currentIndex(), 0); // the working directory is on the root volume

    boxes.choose(1);
    EXPECT_EQ(boxes.list->directory(), q(in(v.base, "datos")));
    EXPECT_EQ(runtime::workingDirectory(), in(v.base, "datos"));
    boxes.list->setDirectory(q(in(v.base, "datos/cargas")));

    boxes.choose(0);
    EXPECT_EQ(boxes.list->directory(), q(v.base));
    EXPECT_EQ(boxes.drives->currentIndex(), 0);

    boxes.choose(1);
    EXPECT_EQ(boxes.list->directory(), q(in(v.base, "datos/cargas")));

    // Moving in the list to another volume brings the box along.
    boxes.list->setDirectory(q(in(v.base, "nas")));
    EXPECT_EQ(boxes.drives->currentIndex(), 2);
}

TEST(DriveComboBox, AVolumeThatCannotBeReadFailsWhileTheBoxShowsIt) {
    Volumes v;
    LinkedBoxes boxes(v.volumes);
    boxes.dropDown();
    const QString message = messageShownBy([&] { boxes.pick(3); });
    EXPECT_EQ(message, QStringLiteral("Invalid filename."));
    EXPECT_EQ(boxes.drives->currentIndex(), 3);
    EXPECT_EQ(boxes.list->directory(), q(v.base));
    EXPECT_EQ(runtime::workingDirectory(), v.base);
}
