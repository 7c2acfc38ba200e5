#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace runtime {

// Why a file could not be read, in the host's words.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static ReadError tooLarge(std::uintmax_t size, std::uintmax_t limit);
};

// The whole content of the regular file at `path` (a link to one is followed), or nothing when
// no file is there. Anything else at the name (a directory, a FIFO, a device) is a ReadError and
// is never opened in a way that could wait for a writer. A file of more than `limit` bytes is a
// ReadError giving its size, told before any of it is read.
std::optional<std::string> readRegularFile(const std::string& path, std::uintmax_t limit);

} // namespace runtime
