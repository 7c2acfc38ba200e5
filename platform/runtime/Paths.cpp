#include "runtime/Paths.h"

#include "runtime/HostDirectories.h"


namespace runtime {

namespace {

std::string::size_type lastDirectoryEnd(const std::string& path, const HostProfile& profile) {
    for (auto i = path.size(); i > 0; --i) {
        if (profile.isDirectoryEnd(path[i - 1]))
            return i - 1;
    }
    return std::string::npos;
}

} // namespace

std::string extractFilePath(const std::string& path, const HostProfile& profile) {
    const auto end = lastDirectoryEnd(path, profile);
    return end == std::string::npos ? std::string() : path.substr(0, end + 1);
}

std::string excludeTrailingSeparator(const std::string& path, const HostProfile& profile) {
    if (!path.empty() && path.back() == profile.separator)
        return path.substr(0, path.size() - 1);
    return path;
}

std::vector<std::string>
missingDirectories(const std::string& directory, const HostProfile& profile,
                   const std::function<bool(const std::string&)>& isDirectory) {
    std::vector<std::string> missing;
    auto dir = excludeTrailingSeparator(directory, profile);
    while (!profile.isBareDrive(dir) && !isDirectory(dir)) {
        missing.insert(missing.begin(), dir);
        auto parent = excludeTrailingSeparator(extractFilePath(dir, profile), profile);
        if (parent == dir) // "X:" style names ending in a colon have no shorter parent
            break;
        dir = std::move(parent);
    }
    return missing;
}

void forceDirectoryOf(const std::string& filePath, const HostProfile& profile) {
    for (const auto& dir :
         missingDirectories(extractFilePath(filePath, profile), profile, &runtime::isDirectory))
        makeDirectory(dir);
}

} // namespace runtime
