#pragma once

#include <string>

namespace runtime {

// Conversions between UTF-16 and a code page of the host (the ANSI code page by default).
std::wstring wide(const std::string& text, unsigned codePage = 0);
std::string narrow(const std::wstring& text, unsigned codePage = 0);

// `text` in a single- or double-byte code page character for character: a character the code
// page lacks becomes its default character and clears `exact`, where narrow() may write a
// look-alike (a best fit, such as "L" for "Ł").
struct ExactText {
    std::string text;
    bool exact;
};
ExactText narrowExactly(const std::wstring& text, unsigned codePage);

} // namespace runtime
