#include "runtime/DirectoryPath.h"

namespace runtime {

DirectoryPath DirectoryPath::parse(const std::string& directory, const HostProfile& profile) {
    DirectoryPath path;
    std::string::size_type start = 0;
    if (profile.driveRoots && directory.size() >= 2 && directory[1] == ':') {
        path.root = directory.substr(0, 2) + profile.separator;
        start = 2;
    } else if (!directory.empty() && directory[0] == profile.separator) {
        path.root = std::string(1, profile.separator);
    }
    while (start < directory.size()) {
        auto end = directory.find(profile.separator, start);
        if (end == std::string::npos)
            end = directory.size();
        if (end > start)
            path.names.push_back(directory.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

std::string DirectoryPath::upTo(std::size_t depth, const HostProfile& profile) const {
    std::string directory = root;
    for (std::size_t i = 0; i < depth && i < names.size(); ++i)
        directory = childDirectory(directory, names[i], profile);
    return directory;
}

std::string childDirectory(const std::string& directory, const std::string& name,
                           const HostProfile& profile) {
    if (directory.empty() || directory.back() == profile.separator)
        return directory + name;
    return directory + profile.separator + name;
}

} // namespace runtime
