#pragma once

#include "runtime/Directories.h"

namespace runtime {

// The host's working directory, or empty with the host's error code when it cannot be told (it
// may have been removed).
std::string currentDirectory(int& error);

// Makes `directory` the working directory, without remembering it; raises IoError.
void enterDirectory(const std::string& directory);

} // namespace runtime
