#include "runtime/TextFile.h"

#include "runtime/FileCreation.h"

#include <cerrno>
#include <utility>

namespace runtime {

TextFile::TextFile(const std::string& path, const HostProfile& profile, bool ownerOnly)
    : m_profile(profile) {
    int error = 0;
    m_file = createReplacing(path, ownerOnly, error);
    if (!m_file)
        throw HostProfile::native().ioError(error);
    std::setvbuf(m_file, m_buffer, _IOFBF, sizeof m_buffer);
}

TextFile::~TextFile() {
    if (m_file)
        std::fclose(m_file);
}

void TextFile::write(const std::string& text) {
    if (text.empty())
        return;
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
        failAndClose(lastWriteError());
}

void TextFile::writeLine(const std::string& text) {
    write(text);
    write(m_profile.lineEnd);
}

void TextFile::close() {
    // What is still buffered is written by the flush, and some C libraries report success from
    // a close after a failed buffered write: both are checked on their own.
    errno = 0;
    if (std::fflush(m_file) != 0 || std::ferror(m_file))
        failAndClose(lastWriteError());
    std::FILE* file = std::exchange(m_file, nullptr);
    errno = 0;
    if (std::fclose(file) != 0)
        throw HostProfile::native().ioError(lastWriteError());
}

void TextFile::failAndClose(int error) {
    std::fclose(std::exchange(m_file, nullptr));
    throw HostProfile::native().ioError(error);
}

} // namespace runtime
