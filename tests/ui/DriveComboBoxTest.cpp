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

// Two volumes of our own under a temporary directory, besides the host's root.
struct Volumes {
    TempDir dir;
    std::string base = fs::canonical(dir.path()).string();
    WorkingDirectory working{base};
    std::vector<Volume> volumes{{"/", "/dev/vda", Volume::Kind::Fixed},
                                {base + "/datos", "Datos Ana", Volume::Kind::Fixed},
                                {base + "/nas", "nas:/export", Volume::Kind::Network},
                                {base + "/cdrom", "", Volume::Kind::Optical}};

    Volumes() {
        fs::create_directories(base + "/datos/cargas");
        fs::create_directories(base + "/nas");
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

TEST(DriveComboBox, ListsTheHostsVolumesRootFirst) {
    ui::DriveComboBox drives;
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.volumes().front().root, "/");
    EXPECT_TRUE(drives.itemText(0).startsWith(QStringLiteral("/ [")))
        << drives.itemText(0).toStdString();
}

TEST(DriveComboBox, UpperCaseIsForTheEyesOnly) {
    Volumes v;
    ui::DriveComboBox drives;
    drives.setVolumes(v.volumes);
    EXPECT_EQ(drives.itemText(1), q(v.base + "/datos [Datos Ana]"));
    EXPECT_EQ(drives.itemText(3), q(v.base + "/cdrom"));
    drives.setUpperCase(true);
    EXPECT_EQ(drives.itemText(0), QStringLiteral("/ [/DEV/VDA]"));
    EXPECT_EQ(drives.itemText(1), q(v.base + "/datos [Datos Ana]").toUpper());
    EXPECT_EQ(drives.itemText(2), q(v.base + "/nas [nas:/export]").toUpper());
    EXPECT_EQ(drives.volumes()[1].name, "Datos Ana");
}

TEST(DriveComboBox, ChoosingAVolumeOpensItsLastDirectoryOrItsRoot) {
    Volumes v;
    LinkedBoxes boxes(v.volumes);
    EXPECT_EQ(boxes.drives->currentIndex(), 0); // the working directory is on the root volume

    boxes.choose(1);
    EXPECT_EQ(boxes.list->directory(), q(v.base + "/datos"));
    EXPECT_EQ(runtime::workingDirectory(), v.base + "/datos");
    boxes.list->setDirectory(q(v.base + "/datos/cargas"));

    boxes.choose(0);
    EXPECT_EQ(boxes.list->directory(), q(v.base));
    EXPECT_EQ(boxes.drives->currentIndex(), 0);

    boxes.choose(1);
    EXPECT_EQ(boxes.list->directory(), q(v.base + "/datos/cargas"));

    // Moving in the list to another volume brings the box along.
    boxes.list->setDirectory(q(v.base + "/nas"));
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
