#include "ui/DriveComboBox.h"
#include "ui/NarrowText.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

TEST(DriveComboBox, ListsTheHostsDrivesInLetterOrderTheSystemsAmongThem) {
    ui::DriveComboBox drives;
    const auto& volumes = drives.volumes();
    ASSERT_GE(drives.count(), 1);
    for (int i = 0; i < drives.count(); ++i) {
        const std::string& root = volumes[static_cast<std::size_t>(i)].root;
        EXPECT_TRUE(root.size() == 3 && root[1] == ':' && root[2] == '\\') << root;
        EXPECT_TRUE(
            drives.itemText(i).startsWith(ui::widen(root.substr(0, 2)), Qt::CaseInsensitive))
            << drives.itemText(i).toStdString();
    }
    EXPECT_TRUE(std::is_sorted(volumes.begin(), volumes.end(),
                               [](const auto& a, const auto& b) { return a.root < b.root; }));
    const std::string system = std::string(std::getenv("SystemDrive")) + "\\";
    EXPECT_TRUE(std::any_of(volumes.begin(), volumes.end(),
                            [&](const auto& v) { return v.root == system; }));
}
