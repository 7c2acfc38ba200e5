#include "runtime/Paths.h"

#include "runtime/windows/WideText.h"

#include <sys/stat.h>

namespace runtime {

namespace {

// Through the wide function, which reaches a path past the classic limit of 260 characters.
bool hasType(const std::string& path, unsigned type) {
    struct _stat64 info {};
    return ::_wstat64(widePath(path).c_str(), &info) == 0 && (info.st_mode & _S_IFMT) == type;
}

} // namespace

bool isDirectory(const std::string& path) {
    return hasType(path, _S_IFDIR);
}

bool isRegularFile(const std::string& path) {
    return hasType(path, _S_IFREG);
}

bool exists(const std::string& path) {
    struct _stat64 info {};
    return ::_wstat64(widePath(path).c_str(), &info) == 0;
}

} // namespace runtime
