#pragma once

#include "runtime/HostProfile.h"

#include <string>
#include <vector>

namespace runtime {

// A full directory path taken apart: its root ("/", "C:\") and the names below it.
struct DirectoryPath {
    std::string root;
    std::vector<std::string> names;

    static DirectoryPath parse(const std::string& directory, const HostProfile& profile);

    // The directory down to the first `depth` names; depth 0 is the root, which alone keeps its
    // trailing separator.
    std::string upTo(std::size_t depth, const HostProfile& profile) const;
};

// `name` inside `directory`, with no doubled separator after a root; an empty directory gives
// `name` alone.
std::string childDirectory(const std::string& directory, const std::string& name,
                           const HostProfile& profile);

} // namespace runtime
