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

// How the bytes of a text file spell its characters.
enum class TextEncoding { utf8, utf16le, utf16be, ansi };

// `bytes` of `encoding` in the host's narrow encoding (UTF-8 on POSIX, the ANSI code page on
// Windows); nothing when they are not text of that encoding. The ANSI code page is the system's
// on Windows and Windows-1252, the Western one, elsewhere. A character that the narrow encoding
// lacks is a ReadError: a look-alike or a '?' would name another file.
std::optional<std::string> narrowFromEncoded(const std::string& bytes, TextEncoding encoding);

// A text file as Windows editors save it, read as readRegularFile reads it and given in the
// host's narrow encoding: UTF-8 or UTF-16 (either byte order) after a byte-order mark, else UTF-8
// when its bytes are valid UTF-8, else the ANSI code page. Notepad's "UTF-8", "UTF-8 with BOM",
// "UTF-16 LE", "UTF-16 BE" and "ANSI" all read as the same text.
std::optional<std::string> readTextFile(const std::string& path, std::uintmax_t limit);

} // namespace runtime
