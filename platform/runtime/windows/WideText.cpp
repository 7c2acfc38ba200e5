#include "runtime/windows/WideText.h"

#include <utility>
#include <windows.h>

namespace runtime {

namespace {

std::string convert(const std::wstring& text, unsigned codePage, DWORD flags, BOOL* usedDefault) {
    const int size =
        WideCharToMultiByte(codePage, flags, text.c_str(), -1, nullptr, 0, nullptr, usedDefault);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(codePage, flags, text.c_str(), -1, result.data(), size, nullptr,
                            usedDefault);
    return result;
}

} // namespace

std::wstring wide(const std::string& text, unsigned codePage) {
    const int size = MultiByteToWideChar(codePage, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1)
        MultiByteToWideChar(codePage, 0, text.c_str(), -1, result.data(), size);
    return result;
}

std::string narrow(const std::wstring& text, unsigned codePage) {
    return convert(text, codePage, 0, nullptr);
}

ExactText narrowExactly(const std::wstring& text, unsigned codePage) {
    BOOL usedDefault = FALSE;
    std::string result = convert(text, codePage, WC_NO_BEST_FIT_CHARS, &usedDefault);
    return {std::move(result), !usedDefault};
}

} // namespace runtime
