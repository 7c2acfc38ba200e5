#include "runtime/Directories.h"

#include "runtime/DirectoryPath.h"
#include "runtime/HostDirectories.h"

#include <algorithm>

namespace runtime {

namespace {

// Directories made current in this run, the latest last. The host does not keep one per volume
// for us: Windows' per-drive directories live in the environment of a command interpreter, not
// in a program's.
std::vector<std::string>& history() {
    static std::vector<std::string> directories;
    return directories;
}

} // namespace

std::string workingDirectory() {
    int error = 0;
    std::string directory = currentDirectory(error);
    if (directory.empty())
        throw HostProfile::native().ioError(error);
    return directory;
}

std::string absolutePath(const std::string& path, const HostProfile& profile) {
    if (profile.isAbsolute(path))
        return path;
    const std::string working = workingDirectory();
    // "\name" goes on from the root of the working directory's drive, not from the directory.
    if (profile.driveRoots && profile.rootOf(path).length == 1)
        return working.substr(0, profile.rootOf(working).length) + path;
    return childDirectory(working, path, profile);
}

void changeDirectory(const std::string& directory) {
    enterDirectory(directory);
    auto& directories = history();
    directories.erase(std::remove(directories.begin(), directories.end(), directory),
                      directories.end());
    directories.push_back(directory);
}

std::string lastDirectoryOn(const Volume& volume, const std::vector<Volume>& volumes) {
    const auto index = volumeIndexOf(volume.root, volumes);
    if (index == std::string::npos)
        return volume.root;
    const auto isOnVolume = [&](const std::string& directory) {
        return volumeIndexOf(directory, volumes) == index;
    };
    // The working directory may have been changed without us; it is the latest of its volume.
    int error = 0;
    const auto working = currentDirectory(error);
    if (!working.empty() && isOnVolume(working))
        return working;
    const auto& directories = history();
    const auto last = std::find_if(directories.rbegin(), directories.rend(), isOnVolume);
    return last == directories.rend() ? volume.root : *last;
}

} // namespace runtime
