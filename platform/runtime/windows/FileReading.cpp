#include "runtime/FileReading.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace runtime {

std::optional<std::string> readRegularFile(const std::string& path, std::uintmax_t limit) {
    struct _stat64 info {};
    if (::_stat64(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw ReadError(std::strerror(errno));
    }
    if ((info.st_mode & _S_IFMT) != _S_IFREG)
        throw ReadError("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        throw ReadError::tooLarge(static_cast<std::uintmax_t>(info.st_size), limit);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw ReadError(std::strerror(errno));
    std::string content;
    char buffer[65536];
    std::size_t got;
    while (content.size() <= limit && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed)
        throw ReadError(std::strerror(error));
    if (content.size() > limit) // it grew after the check
        throw ReadError::tooLarge(
            std::max<std::uintmax_t>(::_stat64(path.c_str(), &info) == 0 ? info.st_size : 0,
                                     content.size()),
            limit);
    return content;
}

} // namespace runtime
