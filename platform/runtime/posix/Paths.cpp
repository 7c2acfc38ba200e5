#include "runtime/Paths.h"

#include <sys/stat.h>

namespace runtime {

namespace {

// The narrow C functions, unlike std::filesystem, take the name in the host's narrow encoding.
bool hasType(const std::string& path, unsigned type) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

} // namespace

bool isDirectory(const std::string& path) {
    return hasType(path, S_IFDIR);
}

bool isRegularFile(const std::string& path) {
    return hasType(path, S_IFREG);
}

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

} // namespace runtime
