#pragma once

#include <cstdio>
#include <string>

namespace runtime {

// A new, empty regular file at `path`, open for writing in binary mode. An existing regular file
// there is replaced, never written through; a link, a device, a FIFO or a directory at the name
// is refused. On failure returns null and sets `error` to the host's code (errno on POSIX, the
// system's error code on Windows). `ownerOnly` files are private to their owner from the start.
std::FILE* createReplacing(const std::string& path, bool ownerOnly, int& error);

} // namespace runtime
