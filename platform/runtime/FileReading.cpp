#include "runtime/FileReading.h"

namespace runtime {

namespace {

bool startsWith(const std::string& text, const char* start) {
    return text.compare(0, std::char_traits<char>::length(start), start) == 0;
}

std::string textOf(const std::string& bytes) {
    struct Mark {
        const char* bytes;
        TextEncoding encoding;
        const char* name;
    };
    static const Mark marks[] = {
        {"\xEF\xBB\xBF", TextEncoding::utf8, "UTF-8"},
        {"\xFF\xFE", TextEncoding::utf16le, "UTF-16"},
        {"\xFE\xFF", TextEncoding::utf16be, "UTF-16"},
    };
    for (const Mark& mark : marks) {
        if (!startsWith(bytes, mark.bytes))
            continue;
        std::optional<std::string> text = narrowFromEncoded(
            bytes.substr(std::char_traits<char>::length(mark.bytes)), mark.encoding);
        if (!text)
            throw ReadError(std::string("not valid ") + mark.name + " after its byte-order mark");
        return *text;
    }
    if (std::optional<std::string> text = narrowFromEncoded(bytes, TextEncoding::utf8))
        return *text;
    if (std::optional<std::string> text = narrowFromEncoded(bytes, TextEncoding::ansi))
        return *text;
    throw ReadError("neither UTF-8 nor text of the ANSI code page");
}

} // namespace

ReadError ReadError::tooLarge(std::uintmax_t size, std::uintmax_t limit) {
    return ReadError("the file is " + std::to_string(size) + " bytes long, over the limit of " +
                     std::to_string(limit) + " bytes");
}

std::optional<std::string> readTextFile(const std::string& path, std::uintmax_t limit) {
    std::optional<std::string> bytes = readRegularFile(path, limit);
    if (!bytes)
        return std::nullopt;
    return textOf(*bytes);
}

} // namespace runtime
