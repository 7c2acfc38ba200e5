#include "runtime/FileReading.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace runtime {

std::optional<std::string> readRegularFile(const std::string& path) {
    struct _stat64 info {};
    if (::_stat64(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw ReadError(std::strerror(errno));
    }
    if ((info.st_mode & _S_IFMT) != _S_IFREG)
        throw ReadError("not a regular file");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw ReadError(std::strerror(errno));
    std::string content;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        content.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed)
        throw ReadError(std::strerror(error));
    return content;
}

} // namespace runtime
