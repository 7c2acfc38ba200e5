#include "runtime/posix/MountTable.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <mntent.h>
#include <set>
#include <sys/stat.h>

namespace runtime {

namespace {

namespace fs = std::filesystem;

// File systems that show the kernel's own objects rather than files somebody stored.
bool isPseudo(const std::string& type) {
    static const std::set<std::string> types{
        "autofs",    "binfmt_misc", "bpf",      "cgroup",     "cgroup2", "configfs",   "debugfs",
        "devpts",    "devtmpfs",    "efivarfs", "fuse.lxcfs", "fusectl", "hugetlbfs",  "mqueue",
        "nsfs",      "proc",        "pstore",   "ramfs",      "rootfs",  "rpc_pipefs", "securityfs",
        "selinuxfs", "sysfs",       "tmpfs",    "tracefs"};
    return types.count(type) > 0;
}

bool isNetwork(const std::string& type) {
    static const std::set<std::string> types{"9p",         "afs",       "ceph",  "cifs",
                                             "fuse.sshfs", "glusterfs", "ncpfs", "nfs",
                                             "nfs4",       "smb3",      "smbfs"};
    return types.count(type) > 0;
}

bool isOptical(const std::string& type) {
    return type == "iso9660" || type == "udf";
}

// Desktops mount removable media under these directories.
bool isRemovableMountPoint(const std::string& mountPoint) {
    return mountPoint.rfind("/media/", 0) == 0 || mountPoint.rfind("/run/media/", 0) == 0;
}

// A mount point that is a file (containers bind single files) holds no directories.
bool isFileMountPoint(const std::string& mountPoint) {
    struct stat info {};
    return stat(mountPoint.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// udev writes the characters it cannot keep in a link name as \xHH.
std::string decodeLabel(const std::string& name) {
    std::string label;
    for (std::string::size_type i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size() &&
            std::isxdigit(static_cast<unsigned char>(name[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(name[i + 3]))) {
            label += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            label += name[i];
        }
    }
    return label;
}

// Device (its real path) -> label.
std::map<std::string, std::string> labelsIn(const std::string& labelDirectory) {
    std::map<std::string, std::string> labels;
    std::error_code error;
    for (fs::directory_iterator it(labelDirectory, error), end; !error && it != end;
         it.increment(error)) {
        const auto device = fs::canonical(it->path(), error);
        if (!error)
            labels[device.string()] = decodeLabel(it->path().filename().string());
        error.clear();
    }
    return labels;
}

std::string labelOf(const std::string& device, const std::map<std::string, std::string>& labels) {
    std::error_code error;
    const auto real = fs::canonical(device, error);
    if (error)
        return std::string();
    const auto found = labels.find(real.string());
    return found == labels.end() ? std::string() : found->second;
}

} // namespace

std::vector<Volume> hostVolumes() {
    return mountedVolumes("/proc/self/mounts");
}

std::vector<Volume> mountedVolumes(const std::string& mountTable,
                                   const std::string& labelDirectory) {
    const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent(mountTable.c_str(), "r"),
                                                      &endmntent);
    if (!table)
        throw HostProfile::native().ioError(errno);
    const auto labels = labelsIn(labelDirectory);
    // A later mount on the same point hides the earlier one.
    std::map<std::string, Volume> byRoot;
    mntent entry{};
    char buffer[4096];
    while (getmntent_r(table.get(), &entry, buffer, sizeof buffer)) {
        const std::string type = entry.mnt_type;
        Volume volume;
        volume.root = entry.mnt_dir;
        volume.name = entry.mnt_fsname;
        if (isPseudo(type)) {
            byRoot.erase(volume.root);
            continue;
        }
        if (isNetwork(type)) {
            volume.kind = Volume::Kind::Network;
        } else {
            if (isFileMountPoint(volume.root))
                continue;
            if (isOptical(type))
                volume.kind = Volume::Kind::Optical;
            else if (isRemovableMountPoint(volume.root))
                volume.kind = Volume::Kind::Removable;
            const auto label = labelOf(volume.name, labels);
            if (!label.empty())
                volume.name = label;
        }
        byRoot[volume.root] = volume;
    }
    // "/" sorts before every other mount point.
    std::vector<Volume> volumes;
    for (auto& [root, volume] : byRoot)
        volumes.push_back(std::move(volume));
    return volumes;
}

} // namespace runtime
