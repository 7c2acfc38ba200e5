#include "runtime/DirectoryPath.h"

#include <utility>

namespace runtime {

DirectoryPath DirectoryPath::parse(const std::string& directory, const HostProfile& profile) {
    auto [root, start] = profile.rootOf(directory);
    DirectoryPath path{std::move(root), {}};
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
