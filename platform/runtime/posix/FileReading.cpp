#include "runtime/FileReading.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

[[noreturn]] void fail(int error) {
    throw ReadError(std::strerror(error));
}

bool isRegular(const struct stat& info) {
    return S_ISREG(info.st_mode);
}

const char* iconvName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::utf8:
        return "UTF-8";
    case TextEncoding::utf16le:
        return "UTF-16LE";
    case TextEncoding::utf16be:
        return "UTF-16BE";
    case TextEncoding::ansi:
        break;
    }
    return "CP1252";
}

} // namespace

// Every conversion goes through iconv, UTF-8 to UTF-8 too: it refuses what is not valid in the
// source encoding, overlong forms and encoded surrogates included.
std::optional<std::string> narrowFromEncoded(const std::string& bytes, TextEncoding encoding) {
    const iconv_t converter = iconv_open("UTF-8", iconvName(encoding));
    if (converter == reinterpret_cast<iconv_t>(-1))
        fail(errno);
    std::string text(bytes.size() * 3 + 1, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    text.resize(text.size() - outLeft);
    return text;
}

std::optional<std::string> readRegularFile(const std::string& path, std::uintmax_t limit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail(errno);
    }
    if (!isRegular(info))
        throw ReadError("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        throw ReadError::tooLarge(static_cast<std::uintmax_t>(info.st_size), limit);
    // Non-blocking, so that a FIFO put in place after the check cannot hold the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    std::string content;
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!isRegular(info))
        error = EINVAL;
    char buffer[65536];
    while (error == 0 && content.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            content.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0)
            break;
        else if (errno != EINTR)
            error = errno;
    }
    std::uintmax_t grownTo = 0; // when it grew after the check
    if (error == 0 && content.size() > limit)
        grownTo =
            std::max<std::uintmax_t>(::fstat(fd, &info) == 0 ? info.st_size : 0, content.size());
    ::close(fd);
    if (error == EINVAL)
        throw ReadError("not a regular file");
    if (grownTo)
        throw ReadError::tooLarge(grownTo, limit);
    if (error != 0)
        fail(error);
    return content;
}

} // namespace runtime
