#include "database/oracle/DynamicLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace database {

namespace {

#ifdef _WIN32
std::string lastSystemError() {
    char* text = nullptr;
    const DWORD code = GetLastError();
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = text ? text : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();
    return message;
}
#endif

} // namespace

std::optional<DynamicLibrary> DynamicLibrary::open(const std::string& name, std::string& error) {
#ifdef _WIN32
    void* handle = LoadLibraryA(name.c_str());
    if (!handle)
        error = lastSystemError();
#else
    // Lazy binding, as the Oracle client expects of its loaders.
    void* handle = dlopen(name.c_str(), RTLD_LAZY);
    if (!handle) {
        const char* text = dlerror();
        error = text ? text : "unknown loader error";
    }
#endif
    if (!handle)
        return std::nullopt;
    return DynamicLibrary(handle);
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(other.m_handle), m_kept(other.m_kept) {
    other.m_handle = nullptr;
}

DynamicLibrary::~DynamicLibrary() {
    if (!m_handle || m_kept)
        return;
#ifdef _WIN32
    FreeLibrary(static_cast<HMODULE>(m_handle));
#else
    dlclose(m_handle);
#endif
}

void* DynamicLibrary::symbol(const char* name) const {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_handle), name));
#else
    return dlsym(m_handle, name);
#endif
}

} // namespace database
