#pragma once

#include "runtime/HostProfile.h"

#include <cstdio>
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
    [[noreturn]] void failAndClose(int error);

    std::FILE* m_file = nullptr;
    const HostProfile& m_profile;
    // The stream's buffer, given so that the C library does not ask the system for the file's
    // block size to size one of its own: a system call for each file.
    char m_buffer[4096];
};

} // namespace runtime
