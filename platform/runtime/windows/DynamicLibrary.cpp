#include "runtime/DynamicLibrary.h"

#include <algorithm>
#include <windows.h>

namespace runtime {

namespace {

// The system's text for `code`, without the line end and the full stop it closes with.
std::string systemText(DWORD code) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = text ? text : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == '.' || message.back() == ' '))
        message.pop_back();
    return message;
}

bool isPath(const std::string& name) {
    return name.find_first_of("\\/:") != std::string::npos;
}

// Whether the loader would find a file of that name at all: it says "module not found" alike
// for the library and for one it needs.
bool exists(const std::string& name) {
    if (isPath(name))
        return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    char found[MAX_PATH];
    return SearchPathA(nullptr, name.c_str(), nullptr, MAX_PATH, found, nullptr) != 0;
}

} // namespace

std::optional<DynamicLibrary> DynamicLibrary::open(const std::string& name, LoadFailure& failure) {
    // A DLL given by its path looks for the DLLs it needs in its own directory first.
    const HMODULE handle =
        isPath(name) ? LoadLibraryExA(name.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)
                     : LoadLibraryA(name.c_str());
    if (handle)
        return DynamicLibrary(handle);
    const DWORD code = GetLastError();
    failure.text = systemText(code);
    if (code != ERROR_MOD_NOT_FOUND)
        failure.kind = LoadFailure::Kind::other;
    else
        failure.kind =
            exists(name) ? LoadFailure::Kind::dependencyMissing : LoadFailure::Kind::missing;
    return std::nullopt;
}

std::string DynamicLibrary::dependencySearchAdvice() {
    return "its directory is in PATH or the library is given by its full path";
}

void DynamicLibrary::close(void* handle) {
    FreeLibrary(static_cast<HMODULE>(handle));
}

void* DynamicLibrary::symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_handle), name));
}

} // namespace runtime
