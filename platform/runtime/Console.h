#pragma once

#include "runtime/Terminal.h"

#include <optional>
#include <streambuf>
#include <string>

namespace runtime {

// Writes narrow text to standard output or error as the host shows it: to a Windows console as
// UTF-16, so that its accents show whatever the console's code page; to a Windows file or pipe
// in the console's code page (the OEM one unless chcp changed it), as the console programs that
// read it expect; on POSIX the narrow bytes as they are.
void writeStandard(StandardStream stream, const std::string& text);

// One line typed on the terminal at standard input, in the narrow encoding and without its end;
// nothing at the end of input.
std::optional<std::string> readConsoleLine();

// A stream buffer over writeStandard, passing its text on at each line end and at a flush.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(StandardStream stream) : m_stream(stream) {}
    ~ConsoleBuffer() override { sync(); }
    ConsoleBuffer(const ConsoleBuffer&) = delete;
    ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    StandardStream m_stream;
    std::string m_pending;
};

} // namespace runtime
