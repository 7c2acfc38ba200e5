#pragma once

#include <string>
#include <vector>

// A text as each Windows editor's "Save as" choice writes it: UTF-8 with and without its
// byte-order mark, UTF-16 in both byte orders after its mark, and the ANSI code page
// (Windows-1252). The text is given in UTF-16, of characters Windows-1252 holds.
struct Spelling {
    const char* name;
    std::string bytes;
};
std::vector<Spelling> spellingsOf(const std::u16string& text);

// `ascii`, a path the test made of ASCII only, as UTF-16.
std::u16string utf16FromAscii(const std::string& ascii);
