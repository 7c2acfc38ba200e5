#include "runtime/Directories.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#ifdef _WIN32
#include <cctype>
#include <direct.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace runtime {

namespace {

[[noreturn]] void fail(int error) {
    throw HostProfile::native().ioError(error);
}

#ifndef _WIN32

// Directories made current in this run, the latest last.
std::vector<std::string>& history() {
    static std::vector<std::string> directories;
    return directories;
}

// The working directory, empty when it cannot be told (it may have been removed).
std::string currentDirectory() {
    const std::unique_ptr<char, void (*)(void*)> path(getcwd(nullptr, 0), &std::free);
    return path ? std::string(path.get()) : std::string();
}

bool isSubdirectory(DIR* directory, const dirent& entry) {
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

#endif

} // namespace

#ifdef _WIN32

std::vector<std::string> subdirectories(const std::string& directory) {
    std::string pattern = directory;
    if (pattern.empty() || (pattern.back() != '\\' && pattern.back() != ':'))
        pattern += '\\';
    pattern += '*';
    // A drive without a medium must fail with its error, not ask the user to insert one.
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    WIN32_FIND_DATAA data;
    const HANDLE find = FindFirstFileA(pattern.c_str(), &data);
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
        const std::string name = data.cFileName;
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(data.dwFileAttributes & hidden) && name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(find, &data));
    if (GetLastError() != ERROR_NO_MORE_FILES)
        fail(static_cast<int>(GetLastError()));
    return names;
}

std::string workingDirectory() {
    std::unique_ptr<char, void (*)(void*)> path(_getcwd(nullptr, 0), &std::free);
    if (!path)
        fail(static_cast<int>(_doserrno));
    return path.get();
}

void changeDirectory(const std::string& directory) {
    // _chdir, unlike SetCurrentDirectory alone, also updates the drive's own current directory.
    if (_chdir(directory.c_str()) != 0)
        fail(static_cast<int>(_doserrno));
}

std::string lastDirectoryOn(const Volume& volume, const std::vector<Volume>&) {
    const int drive = std::toupper(static_cast<unsigned char>(volume.root[0])) - 'A' + 1;
    std::unique_ptr<char, void (*)(void*)> path(_getdcwd(drive, nullptr, 0), &std::free);
    return path ? std::string(path.get()) : volume.root;
}

#else

std::vector<std::string> subdirectories(const std::string& directory) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), &closedir);
    if (!dir)
        fail(errno);
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (!entry)
            break;
        // A leading dot hides a directory, "." and ".." among them.
        if (entry->d_name[0] != '.' && isSubdirectory(dir.get(), *entry))
            names.emplace_back(entry->d_name);
    }
    if (errno != 0)
        fail(errno);
    return names;
}

std::string workingDirectory() {
    errno = 0;
    auto directory = currentDirectory();
    if (directory.empty())
        fail(errno);
    return directory;
}

void changeDirectory(const std::string& directory) {
    if (chdir(directory.c_str()) != 0)
        fail(errno);
    auto& directories = history();
    directories.erase(std::remove(directories.begin(), directories.end(), directory),
                      directories.end());
    directories.push_back(directory);
}

std::string lastDirectoryOn(const Volume& volume, const std::vector<Volume>& volumes) {
    const auto index = volumeIndexOf(volume.root, volumes);
    if (index == std::string::npos)
        return volume.root;
    const auto isOnVolume = [&](const std::string& directory) {
        return volumeIndexOf(directory, volumes) == index;
    };
    // The working directory may have been changed without us; it is the latest of its volume.
    const auto working = currentDirectory();
    if (!working.empty() && isOnVolume(working))
        return working;
    const auto& directories = history();
    const auto last = std::find_if(directories.rbegin(), directories.rend(), isOnVolume);
    return last == directories.rend() ? volume.root : *last;
}

#endif

} // namespace runtime
