#include "runtime/TextFile.h"

#include <cerrno>
#ifdef _WIN32
#include <cstdlib>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace runtime {

namespace {

int lastError() {
#ifdef _WIN32
    return static_cast<int>(_doserrno);
#else
    return errno;
#endif
}

std::FILE* openForWriting(const std::string& path, bool ownerOnly) {
#ifdef _WIN32
    (void)ownerOnly;
    return std::fopen(path.c_str(), "wb");
#else
    // open(2) rather than fopen so that a new file never exists, even briefly, with wider rights.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? S_IRWXU : 0666);
    if (fd < 0)
        return nullptr;
    if (ownerOnly && ::fchmod(fd, S_IRWXU) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
#endif
}

} // namespace

TextFile::TextFile(const std::string& path, const HostProfile& profile, bool ownerOnly)
    : m_profile(profile) {
    errno = 0;
    m_file = openForWriting(path, ownerOnly);
    if (!m_file)
        throw HostProfile::native().ioError(lastError());
}

TextFile::~TextFile() {
    if (m_file)
        std::fclose(m_file);
}

void TextFile::write(const std::string& text) {
    if (text.empty())
        return;
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
        failAndClose(lastError());
}

void TextFile::writeLine(const std::string& text) {
    write(text);
    write(m_profile.lineEnd);
}

void TextFile::close() {
    std::FILE* file = m_file;
    m_file = nullptr;
    errno = 0;
    if (std::fclose(file) != 0)
        throw HostProfile::native().ioError(lastError());
}

void TextFile::failAndClose(int error) {
    std::fclose(m_file);
    m_file = nullptr;
    throw HostProfile::native().ioError(error);
}

} // namespace runtime
