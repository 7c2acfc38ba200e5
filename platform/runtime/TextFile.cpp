#include "runtime/TextFile.h"

#include "runtime/FileCreation.h"

#include <cstring>
#include <utility>

namespace runtime {

TextFile::TextFile(const std::string& path, const HostProfile& profile, bool ownerOnly)
    : m_profile(profile) {
    int error = 0;
    m_file = createReplacing(path, ownerOnly, error);
    if (m_file < 0)
        throw HostProfile::native().ioError(error);
}

TextFile::~TextFile() {
    if (m_file >= 0)
        closeFile(m_file);
}

void TextFile::write(const std::string& text) {
    if (m_buffered + text.size() > sizeof m_buffer)
        flush();
    // A text the buffer cannot hold goes straight to the file.
    if (text.size() >= sizeof m_buffer) {
        if (const int error = writeAll(m_file, text.data(), text.size()))
            failAndClose(error);
        return;
    }
    std::memcpy(m_buffer + m_buffered, text.data(), text.size());
    m_buffered += text.size();
}

void TextFile::writeLine(const std::string& text) {
    write(text);
    write(m_profile.lineEnd);
}

void TextFile::flush() {
    const std::size_t size = std::exchange(m_buffered, 0);
    if (const int error = writeAll(m_file, m_buffer, size))
        failAndClose(error);
}

void TextFile::close() {
    flush();
    // Some file systems report a failed write only at the close.
    if (const int error = closeFile(std::exchange(m_file, -1)))
        throw HostProfile::native().ioError(error);
}

void TextFile::failAndClose(int error) {
    closeFile(std::exchange(m_file, -1));
    throw HostProfile::native().ioError(error);
}

} // namespace runtime
