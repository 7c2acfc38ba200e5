#include "ui/DriveComboBox.h"

#include <QString>
#include <gtest/gtest.h>

TEST(DriveComboBox, ListsTheHostsVolumesRootFirst) {
    ui::DriveComboBox drives;
    ASSERT_GE(drives.count(), 1);
    EXPECT_EQ(drives.volumes().front().root, "/");
    EXPECT_TRUE(drives.itemText(0).startsWith(QStringLiteral("/ [")))
        << drives.itemText(0).toStdString();
}
