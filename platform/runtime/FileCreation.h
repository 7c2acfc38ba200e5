#pragma once

#include <cstdio>
#include <string>

namespace runtime {

// An empty regular file at `path`, open for writing in binary mode; a link, a device, a FIFO or a
// directory at the name is refused. An existing file is replaced by a new one, never written
// through, and an `ownerOnly` file is private to its owner from the start (mode 0700 on POSIX,
// a protected DACL granting only the user on Windows). On failure returns null and sets `error`
// to the host's code (errno on POSIX, the system's error code on Windows).
std::FILE* createReplacing(const std::string& path, bool ownerOnly, int& error);

// The host's code for the last failed write, flush or close of such a file.
int lastWriteError();

} // namespace runtime
