#pragma once

#include <cstddef>
#include <string>

namespace runtime {

// An empty regular file at `path`, open for writing in binary mode; a link, a device, a FIFO or a
// directory at the name is refused. An existing file is replaced by a new one, never written
// through, and an `ownerOnly` file is private to its owner from the start (mode 0700 on POSIX,
// a protected DACL granting only the user on Windows). Returns the file's descriptor; on failure
// returns -1 and sets `error` to the host's code (errno on POSIX, the system's error code on
// Windows).
int createReplacing(const std::string& path, bool ownerOnly, int& error);

// Writes the `size` bytes at `data` to `file`, as far as they go when a write fails: 0, or the
// host's code of the failure.
int writeAll(int file, const char* data, std::size_t size);

// Closes `file`: 0, or the host's code of the failure.
int closeFile(int file);

} // namespace runtime
