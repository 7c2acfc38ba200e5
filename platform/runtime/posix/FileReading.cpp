#include "runtime/FileReading.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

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
