#include "runtime/HostDirectories.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

[[noreturn]] void fail(int error) {
    throw HostProfile::native().ioError(error);
}

bool isSubdirectory(DIR* directory, const dirent& entry) {
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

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

std::string currentDirectory(int& error) {
    errno = 0;
    const std::unique_ptr<char, void (*)(void*)> path(getcwd(nullptr, 0), &std::free);
    error = path ? 0 : errno;
    return path ? std::string(path.get()) : std::string();
}

void enterDirectory(const std::string& directory) {
    if (chdir(directory.c_str()) != 0)
        fail(errno);
}

bool makeDirectory(const std::string& directory) {
    return mkdir(directory.c_str(), 0777) == 0;
}

} // namespace runtime
