#pragma once

#include "runtime/IoError.h"

#include <string>

namespace runtime {

// The rules that differ between Windows and POSIX hosts. Both instances are plain data so that
// either can be exercised on any host; native() is the one the program runs with.
struct HostProfile {
    char separator;
    bool colonEndsDirectory; // "C:name" has the directory part "C:"
    std::string lineEnd;
    std::string batchExtension;
    bool ownerOnlyBatch; // the batch file holds a password

    bool isDirectoryEnd(char c) const { return c == separator || (colonEndsDirectory && c == ':'); }

    // A directory that is only a drive (or nothing): never created.
    bool isBareDrive(const std::string& directory) const;

    // The I/O error for a failed file operation: on Windows `error` is the system's code, on
    // POSIX an errno value mapped onto the same table.
    IoError ioError(int error) const;

    static const HostProfile& windows();
    static const HostProfile& posix();
    static const HostProfile& native();
};

} // namespace runtime
