#include "runtime/Volumes.h"
#include "support/TempDir.h"
#include "support/VolumePrinter.h"

#include <gtest/gtest.h>

#include <filesystem>

using runtime::HostProfile;
using runtime::Volume;

TEST(Volumes, ADirectoryBelongsToTheVolumeWithTheLongestRoot) {
    const std::vector<Volume> posix{{"/", "/dev/vda"}, {"/home", "DATOS"}, {"/home/ana/nas", "n"}};
    const std::vector<Volume> windows{{"C:\\", "SISTEMA"}, {"D:\\", ""}};
    struct Case {
        std::string directory;
        const std::vector<Volume>& volumes;
        const HostProfile& profile;
        std::size_t index;
    };
    const Case cases[] = {
        {"/", posix, HostProfile::posix(), 0},
        {"/etc", posix, HostProfile::posix(), 0},
        {"/home", posix, HostProfile::posix(), 1},
        {"/home/ana", posix, HostProfile::posix(), 1},
        {"/homework", posix, HostProfile::posix(), 0},
        {"/home/ana/nas/x", posix, HostProfile::posix(), 2},
        {"relative", posix, HostProfile::posix(), std::string::npos},
        {"C:\\DATOS", windows, HostProfile::windows(), 0},
        {"d:\\cargas", windows, HostProfile::windows(), 1},
        {"E:\\", windows, HostProfile::windows(), std::string::npos},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::volumeIndexOf(c.directory, c.volumes, c.profile), c.index)
            << c.directory;
}
