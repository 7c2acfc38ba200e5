#pragma once

#include "runtime/HostProfile.h"

#include <functional>
#include <string>
#include <vector>

namespace runtime {

// Everything up to and including the last directory end of `path`; empty when it has none.
std::string extractFilePath(const std::string& path, const HostProfile& profile);

// `path` without one trailing separator.
std::string excludeTrailingSeparator(const std::string& path, const HostProfile& profile);

// The directories that must be made, upper ones first, so that `directory` exists. A bare drive
// or a directory for which `isDirectory` holds ends the walk upwards.
std::vector<std::string>
missingDirectories(const std::string& directory, const HostProfile& profile,
                   const std::function<bool(const std::string&)>& isDirectory);

// Makes every missing level of the directory that holds `filePath`. Failures are not reported:
// creating the file afterwards reports them with its own I/O error.
void forceDirectoryOf(const std::string& filePath,
                      const HostProfile& profile = HostProfile::native());

bool isDirectory(const std::string& path);
bool isRegularFile(const std::string& path); // a link to one counts
// Anything at all by that name: a file, a directory, a pipe, a device.
bool exists(const std::string& path);

} // namespace runtime
