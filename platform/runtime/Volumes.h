#pragma once

#include "runtime/HostProfile.h"

#include <cstddef>
#include <string>
#include <vector>

namespace runtime {

// A place where the host keeps files: a drive on Windows, a mounted file system elsewhere.
struct Volume {
    enum class Kind { Fixed, Removable, Network, Optical };

    std::string root; // "C:\", "/", "/home"
    std::string name; // the volume label, else the device; for a network volume its remote path
    Kind kind = Kind::Fixed;

    bool operator==(const Volume& other) const {
        return root == other.root && name == other.name && kind == other.kind;
    }
};

// The host's volumes: the drives in letter order, or the mounted file systems that hold real
// files, the root first and the others by mount point. Raises IoError when the host cannot tell.
std::vector<Volume> hostVolumes();

// The index of the volume that holds `directory` (the one with the longest root), or npos.
std::size_t volumeIndexOf(const std::string& directory, const std::vector<Volume>& volumes,
                          const HostProfile& profile = HostProfile::native());

} // namespace runtime
