#pragma once

#include "runtime/Volumes.h"

namespace runtime {

// The volumes of a mount table in the format of /proc/self/mounts; labels are looked up in
// `labelDirectory`, which holds one link per label to its device, as udev makes them.
std::vector<Volume> mountedVolumes(const std::string& mountTable,
                                   const std::string& labelDirectory = "/dev/disk/by-label");

} // namespace runtime
