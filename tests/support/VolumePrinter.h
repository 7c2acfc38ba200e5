#pragma once

#include "runtime/Volumes.h"

#include <ostream>

namespace runtime {

// Volumes as GoogleTest prints them in a failure.
inline void PrintTo(const Volume& volume, std::ostream* out) {
    *out << "{" << volume.root << ", " << volume.name << ", " << static_cast<int>(volume.kind)
         << "}";
}

} // namespace runtime
