#pragma once

#include "runtime/HostProfile.h"

#include <cstddef>
#include <string>

namespace runtime {

// A text file written from its start, made by createReplacing: a new file in place of an
// existing one. Every failure is an IoError; the file is closed before the error leaves and
// whatever was written stays on disk. The profile gives the line end; errors are always those of
// the host the program runs on.
class TextFile {
public:
    TextFile(const std::string& path, const HostProfile& profile = HostProfile::native(),
             bool ownerOnly = false);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void write(const std::string& text);
    void writeLine(const std::string& text = std::string());
    void close();

private:
    void flush();
    [[noreturn]] void failAndClose(int error);

    int m_file = -1;
    const HostProfile& m_profile;
    // What is written goes to the system a buffer at a time, so that a file of a few short
    // writes, as the generated ones are, takes one system call.
    char m_buffer[4096];
    std::size_t m_buffered = 0;
};

} // namespace runtime
