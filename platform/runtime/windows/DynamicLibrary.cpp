#include "runtime/DynamicLibrary.h"

#include "runtime/HostProfile.h"
#include "runtime/windows/WideText.h"

#include <string>
#include <vector>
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

std::wstring fullPath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size ? GetFullPathNameW(path.c_str(), size, full.data(), nullptr) : 0;
    full.resize(length < size ? length : 0);
    while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/'))
        full.pop_back();
    return full;
}

bool isFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The directories of PATH the standard search would look in, in its order, leaving out relative
// entries and the working directory, which stand for wherever the program happens to be.
std::vector<std::wstring> pathDirectories() {
    const DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
    std::wstring path(size, L'\0');
    path.resize(size ? GetEnvironmentVariableW(L"PATH", path.data(), size) : 0);
    const std::wstring here = fullPath(L".");
    std::vector<std::wstring> directories;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(L';', start);
        if (end == std::wstring::npos)
            end = path.size();
        std::wstring entry = path.substr(start, end - start);
        start = end + 1;
        if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"')
            entry = entry.substr(1, entry.size() - 2);
        if (entry.empty() || !HostProfile::windows().isAbsolute(narrow(entry)))
            continue;
        entry = fullPath(entry);
        if (entry.empty() ||
            CompareStringOrdinal(entry.c_str(), -1, here.c_str(), -1, TRUE) == CSTR_EQUAL)
            continue;
        directories.push_back(entry);
    }
    return directories;
}

// `name` in the directories of PATH, as the standard search would find it there; empty when
// none holds it.
std::wstring searchPath(const std::wstring& name) {
    for (const std::wstring& directory : pathDirectories()) {
        const std::wstring candidate = directory + L'\\' + name;
        if (isFile(candidate))
            return candidate;
    }
    return {};
}

// The folder of a loaded module's file (null: the program's).
std::wstring moduleDirectory(HMODULE module) {
    std::wstring file(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(module, file.data(), static_cast<DWORD>(file.size()))) ==
           file.size())
        file.resize(file.size() * 2);
    file.resize(length);
    const std::size_t separator = file.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : file.substr(0, separator);
}

} // namespace

// A load by bare name then searches the program's directory, the system's and those a kept
// library adds, never PATH or the working directory. A load that asks for the standard search
// order, or the altered one from a DLL's own directory, still has PATH but goes without the
// working directory too. (Wine takes no working directory out for the empty DLL directory.)
void excludeWorkingDirectoryFromLibrarySearch() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    SetDllDirectoryW(L"");
}

std::optional<DynamicLibrary> DynamicLibrary::open(const std::string& name, LoadFailure& failure) {
    // A DLL given by its path, or found in PATH, looks for the DLLs it needs in its own
    // directory first; then, as every load here, in the program's directory and the system's,
    // never in the working directory. A bare name is tried there before PATH, the order of the
    // standard search.
    const DWORD besideIt = LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;
    std::wstring file = isPath(name) ? fullPath(wide(name)) : std::wstring();
    HMODULE handle = isPath(name) ? LoadLibraryExW(file.c_str(), nullptr, besideIt)
                                  : LoadLibraryExW(wide(name).c_str(), nullptr,
                                                   LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    DWORD code = handle ? ERROR_SUCCESS : GetLastError();
    if (!handle && !isPath(name) && code == ERROR_MOD_NOT_FOUND) {
        file = searchPath(wide(name));
        if (!file.empty()) {
            handle = LoadLibraryExW(file.c_str(), nullptr, besideIt);
            code = handle ? ERROR_SUCCESS : GetLastError();
        }
    }
    if (handle)
        return DynamicLibrary(handle);
    failure.text = systemText(code);
    // The loader says "module not found" alike for the library and for one it needs.
    if (code != ERROR_MOD_NOT_FOUND)
        failure.kind = LoadFailure::Kind::other;
    else
        failure.kind = !file.empty() && isFile(file) ? LoadFailure::Kind::dependencyMissing
                                                     : LoadFailure::Kind::missing;
    return std::nullopt;
}

std::string DynamicLibrary::dependencySearchAdvice() {
    return "su carpeta está en PATH o se da su ruta completa";
}

std::string DynamicLibrary::searchPlaces() {
    wchar_t system[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(system, MAX_PATH);
    std::string path;
    for (const std::wstring& directory : pathDirectories())
        path += (path.empty() ? "" : "; ") + narrow(directory);
    return "la carpeta del programa (" + narrow(moduleDirectory(nullptr)) + "), la del sistema (" +
           narrow(std::wstring(system, length < MAX_PATH ? length : 0)) +
           ") y las carpetas de PATH (" + (path.empty() ? "ninguna" : path) + ")";
}

void DynamicLibrary::keep() {
    m_kept = true;
    const std::wstring directory = moduleDirectory(static_cast<HMODULE>(m_handle));
    if (!directory.empty())
        AddDllDirectory(directory.c_str());
}

void DynamicLibrary::close(void* handle) {
    FreeLibrary(static_cast<HMODULE>(handle));
}

void* DynamicLibrary::symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_handle), name));
}

} // namespace runtime
