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

// A path in the program's narrow encoding for the wide file functions. One too long for the
// classic limit (260 characters with its end, 248 for a directory to make) is given in its
// "\\?\" form, which the wide functions take at any length on every Windows, with or without
// the system's own long-path setting; any other is left as it is, relative paths and their
// errors included.
std::wstring widePath(const std::string& path);

} // namespace runtime
