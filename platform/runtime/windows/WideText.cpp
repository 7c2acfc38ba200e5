#include "runtime/windows/WideText.h"

#include <windows.h>

namespace runtime {

std::wstring wide(const std::string& text, unsigned codePage) {
    const int size = MultiByteToWideChar(codePage, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1)
        MultiByteToWideChar(codePage, 0, text.c_str(), -1, result.data(), size);
    return result;
}

std::string narrow(const std::wstring& text, unsigned codePage) {
    const int size =
        WideCharToMultiByte(codePage, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(codePage, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    return result;
}

} // namespace runtime
