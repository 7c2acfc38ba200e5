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

std::wstring widePath(const std::string& path) {
    std::wstring name = wide(path);
    constexpr std::size_t classicLimit = MAX_PATH - 12;
    if (name.size() < classicLimit || name.compare(0, 4, L"\\\\?\\") == 0)
        return name;
    const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size ? GetFullPathNameW(name.c_str(), size, full.data(), nullptr) : 0;
    if (length == 0 || length >= size)
        return name;
    full.resize(length);
    if (full.compare(0, 2, L"\\\\") == 0 && full.compare(0, 4, L"\\\\.\\") != 0) // \\server\share
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

ExactText narrowExactly(const std::wstring& text, unsigned codePage) {
    BOOL usedDefault = FALSE;
    std::string result = convert(text, codePage, WC_NO_BEST_FIT_CHARS, &usedDefault);
    return {std::move(result), !usedDefault};
}

} // namespace runtime
