#include "runtime/posix/MountTable.h"
#include "support/TempDir.h"
#include "support/VolumePrinter.h"

#include <gtest/gtest.h>

#include <filesystem>

using runtime::HostProfile;
using runtime::Volume;

TEST(Volumes, MountTableGivesTheFileSystemsThatHoldFiles) {
    TempDir dir;
    const std::string labelledDevice = dir / "vdb1";
    writeFile(labelledDevice, "");
    writeFile(dir / "hosts", "");
    std::filesystem::create_directory(dir / "by-label");
    std::filesystem::create_symlink(labelledDevice, dir / "by-label/DATOS\\x20ANA");
    writeFile(dir / "mounts", "proc /proc proc rw 0 0\n"
                              "sysfs /sys sysfs rw 0 0\n"
                              "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
                              "devpts /dev/pts devpts rw 0 0\n"
                              "tmpfs /run tmpfs rw 0 0\n" +
                                  labelledDevice +
                                  " /home ext4 rw 0 0\n"
                                  "/dev/vda / ext4 rw 0 0\n"
                                  "nas:/export/cargas /mnt/nas nfs4 rw 0 0\n"
                                  "//srv/compartido /mnt/srv cifs rw 0 0\n"
                                  "/dev/sr0 /media/cdrom iso9660 ro 0 0\n"
                                  "/dev/sdb1 /media/ana/USB\\040KEY vfat rw 0 0\n"
                                  "/dev/vdc /var/old ext4 rw 0 0\n"
                                  "tmpfs /var/old tmpfs rw 0 0\n"
                                  "/dev/vda " +
                                  (dir / "hosts") + " ext4 rw 0 0\n");
    const std::vector<Volume> expected{
        {"/", "/dev/vda", Volume::Kind::Fixed},
        {"/home", "DATOS ANA", Volume::Kind::Fixed},
        {"/media/ana/USB KEY", "/dev/sdb1", Volume::Kind::Removable},
        {"/media/cdrom", "/dev/sr0", Volume::Kind::Optical},
        {"/mnt/nas", "nas:/export/cargas", Volume::Kind::Network},
        {"/mnt/srv", "//srv/compartido", Volume::Kind::Network},
    };
    EXPECT_EQ(runtime::mountedVolumes(dir / "mounts", dir / "by-label"), expected);
}

TEST(Volumes, AMountTableThatCannotBeReadIsAnIoError) {
    TempDir dir;
    try {
        runtime::mountedVolumes(dir / "missing");
        ADD_FAILURE() << "no I/O error";
    } catch (const runtime::IoError& e) {
        EXPECT_EQ(e.code(), 3);
    }
}

TEST(Volumes, TheHostListsItsRootFirstAndNoKernelFileSystems) {
    const auto volumes = runtime::hostVolumes();
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.front().root, "/");
    for (const auto& volume : volumes) {
        EXPECT_NE(volume.root, "/proc");
        EXPECT_NE(volume.root.rfind("/sys", 0), 0u) << volume.root;
        EXPECT_NE(volume.root, "/dev/pts");
    }
}
