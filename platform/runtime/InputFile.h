#pragma once

#include "runtime/FileReading.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace runtime {

// A regular file read from its start, a block at a time. The open never waits on a writer, and
// what was opened is checked, not the name: a FIFO or a device put at the name after a look is
// refused all the same. Failures are ReadErrors in the host's words.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Up to `size` bytes into `buffer`; 0 at the end of the file.
    std::size_t read(char* buffer, std::size_t size);

private:
    std::intptr_t m_handle;
};

} // namespace runtime
