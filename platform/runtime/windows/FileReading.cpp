#include "runtime/FileReading.h"

#include "runtime/windows/WideText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <windows.h>

namespace runtime {

namespace {

std::optional<std::wstring> utf16Of(const std::string& bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::utf8) {
        const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                             static_cast<int>(bytes.size()), nullptr, 0);
        if (size == 0 && !bytes.empty())
            return std::nullopt;
        std::wstring text(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                            static_cast<int>(bytes.size()), text.data(), size);
        return text;
    }
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const int high = encoding == TextEncoding::utf16be ? 0 : 1;
    std::wstring text(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 * i + high]) << 8 |
                                       static_cast<unsigned char>(bytes[2 * i + 1 - high]));
    // A lone surrogate is no character; the conversion below would take it for one.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]))
            ++i;
        else if (IS_HIGH_SURROGATE(text[i]) || IS_LOW_SURROGATE(text[i]))
            return std::nullopt;
    }
    return text;
}

} // namespace

// The program's narrow strings are in the ANSI code page already: an ANSI file is its own text.
std::optional<std::string> narrowFromEncoded(const std::string& bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::ansi)
        return bytes;
    const std::optional<std::wstring> text = utf16Of(bytes, encoding);
    if (!text)
        return std::nullopt;
    ExactText narrowed = narrowExactly(*text, CP_ACP);
    if (!narrowed.exact)
        throw ReadError("it holds a character that the ANSI code page (" +
                        std::to_string(GetACP()) + ") lacks");
    return std::move(narrowed.text);
}

std::optional<std::string> readRegularFile(const std::string& path, std::uintmax_t limit) {
    const std::wstring name = widePath(path);
    struct _stat64 info {};
    if (::_wstat64(name.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw ReadError(std::strerror(errno));
    }
    if ((info.st_mode & _S_IFMT) != _S_IFREG)
        throw ReadError("not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > limit)
        throw ReadError::tooLarge(static_cast<std::uintmax_t>(info.st_size), limit);
    std::FILE* file = ::_wfopen(name.c_str(), L"rb");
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
            std::max<std::uintmax_t>(::_wstat64(name.c_str(), &info) == 0 ? info.st_size : 0,
                                     content.size()),
            limit);
    return content;
}

} // namespace runtime
