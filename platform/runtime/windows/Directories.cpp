#include "runtime/HostDirectories.h"

#include "runtime/windows/WideText.h"

#include <cstdlib>
#include <direct.h>
#include <memory>
#include <windows.h>

namespace runtime {

namespace {

[[noreturn]] void fail(int error) {
    throw HostProfile::native().ioError(error);
}

} // namespace

std::vector<std::string> subdirectories(const std::string& directory) {
    std::string pattern = directory;
    if (pattern.empty() || (pattern.back() != '\\' && pattern.back() != ':'))
        pattern += '\\';
    pattern += '*';
    // A drive without a medium must fail with its error, not ask the user to insert one.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW(widePath(pattern).c_str(), &data);
    const DWORD firstError = GetLastError();
    SetErrorMode(previousMode);
    std::vector<std::string> names;
    if (find == INVALID_HANDLE_VALUE) {
        if (firstError == ERROR_FILE_NOT_FOUND) // an empty drive root has not even "."
            return names;
        fail(static_cast<int>(firstError));
    }
    const std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> closer(find, &FindClose);
    constexpr DWORD hidden = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    do {
        const std::string name = narrow(data.cFileName);
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(data.dwFileAttributes & hidden) && name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileW(find, &data));
    if (GetLastError() != ERROR_NO_MORE_FILES)
        fail(static_cast<int>(GetLastError()));
    return names;
}

std::string currentDirectory(int& error) {
    const std::unique_ptr<char, void (*)(void*)> path(_getcwd(nullptr, 0), &std::free);
    error = path ? 0 : static_cast<int>(_doserrno);
    return path ? std::string(path.get()) : std::string();
}

void enterDirectory(const std::string& directory) {
    // _chdir, unlike SetCurrentDirectory alone, also updates the drive's own current directory.
    if (_chdir(directory.c_str()) != 0)
        fail(static_cast<int>(_doserrno));
}

bool makeDirectory(const std::string& directory) {
    return CreateDirectoryW(widePath(directory).c_str(), nullptr) != 0;
}

} // namespace runtime
