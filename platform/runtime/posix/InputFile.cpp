#include "runtime/InputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

InputFile::InputFile(const std::string& path)
    : m_handle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (m_handle < 0)
        throw ReadError(std::strerror(errno));
    struct stat info {};
    const int fd = static_cast<int>(m_handle);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw ReadError("not a regular file");
    }
}

InputFile::~InputFile() {
    ::close(static_cast<int>(m_handle));
}

std::size_t InputFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(m_handle), buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw ReadError(std::strerror(errno));
    }
}

} // namespace runtime
