#include "runtime/Volumes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>

namespace runtime {

namespace {
bool holds(const std::string& root, const std::string& directory, const HostProfile& profile) {
    if (root.empty() || directory.size() < root.size())
        return false;
    // Windows paths ignore case; elsewhere names are exact.
    const auto same = [&](char a, char b) {
        return profile.namesIgnoreCase ? std::toupper(static_cast<unsigned char>(a)) ==
                                             std::toupper(static_cast<unsigned char>(b))
                                       : a == b;
    };
    if (!std::equal(root.begin(), root.end(), directory.begin(), same))
        return false;
    return root.back() == profile.separator || directory.size() == root.size() ||
           directory[root.size()] == profile.separator;
}

} // namespace

std::size_t volumeIndexOf(const std::string& directory, const std::vector<Volume>& volumes,
                          const HostProfile& profile) {
    std::size_t best = std::string::npos;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        if (holds(volumes[i].root, directory, profile) &&
            (best == std::string::npos || volumes[i].root.size() > volumes[best].root.size()))
            best = i;
    }
    return best;
}

} // namespace runtime
