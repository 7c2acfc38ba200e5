#include "support/Spellings.h"

#include <stdexcept>

namespace {

std::string utf8Of(const std::u16string& text) {
    std::string bytes;
    for (const char16_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | c >> 6);
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | c >> 12);
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string utf16Of(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// Latin-1 and the euro sign: all the samples need of Windows-1252.
std::string windows1252Of(const std::u16string& text) {
    std::string bytes;
    for (const char16_t c : text) {
        if (c == u'\u20AC')
            bytes += '\x80';
        else if (c < 0x80 || (c >= 0xA0 && c < 0x100))
            bytes += static_cast<char>(c);
        else
            throw std::logic_error("a sample character outside the test's Windows-1252");
    }
    return bytes;
}

} // namespace

std::vector<Spelling> spellingsOf(const std::u16string& text) {
    return {
        {"UTF-8", utf8Of(text)},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8Of(text)},
        {"UTF-16 LE", utf16Of(text, false)},
        {"UTF-16 BE", utf16Of(text, true)},
        {"ANSI", windows1252Of(text)},
    };
}

std::u16string utf16FromAscii(const std::string& ascii) {
    std::u16string text;
    for (const char c : ascii) {
        if (static_cast<unsigned char>(c) >= 0x80)
            throw std::logic_error("a test path outside ASCII: " + ascii);
        text += static_cast<char16_t>(c);
    }
    return text;
}
