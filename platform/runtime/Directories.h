#pragma once

#include "runtime/Volumes.h"

#include <string>
#include <vector>

namespace runtime {

// The names of the subdirectories of `directory` in no particular order, without hidden and
// system ones and without "." and "..". Raises IoError when the directory cannot be read.
std::vector<std::string> subdirectories(const std::string& directory);

std::string workingDirectory();

// Makes one directory, whose parent exists; false when it cannot.
bool makeDirectory(const std::string& directory);

// `path` made absolute against the working directory, in the host's narrow encoding (which
// std::filesystem does not keep everywhere).
std::string absolutePath(const std::string& path,
                         const HostProfile& profile = HostProfile::native());

// Makes `directory` the process's working directory; raises IoError when it cannot be entered.
void changeDirectory(const std::string& directory);

// The directory last made current on `volume` (one of `volumes`), or its root when none was.
// This process remembers them, on every host.
std::string lastDirectoryOn(const Volume& volume, const std::vector<Volume>& volumes);

} // namespace runtime
