#include "runtime/FileCreation.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name for the new file beside the final one that no other run picks: short, so that it fits
// wherever the final name fits.
std::string scratchName(const std::string& directory) {
    static std::atomic<unsigned> counter{0};
    // Asked once: a forked child that keeps it still gets a name of its own from O_EXCL.
    static const pid_t process = ::getpid();
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    std::string name;
    name.reserve(directory.size() + 32);
    name.append(directory)
        .append("/.lq")
        .append(std::to_string(process))
        .append("-")
        .append(std::to_string(counter++))
        .append("-")
        .append(std::to_string(ticks % 1000000));
    return name;
}

} // namespace

int createReplacing(const std::string& path, bool ownerOnly, int& error) {
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode)) {
            error = S_ISDIR(existing.st_mode) ? EISDIR : EACCES;
            return -1;
        }
    } else if (errno != ENOENT) {
        error = errno;
        return -1;
    }

    // The file is made under a scratch name and moved to the final name before any byte is
    // written. So an existing file is replaced, never truncated: a process holding the old one
    // open never sees the new content, a file of another user in a sticky directory is left as it
    // is, and a link planted after the check above is replaced, not followed. A partly written
    // file still ends at the final name.
    const std::string directory = directoryOf(path);
    std::string scratch;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        scratch = scratchName(directory);
        fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    ownerOnly ? S_IRWXU : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = errno;
        return -1;
    }
    // The umask may not take the owner's own rights away from the script.
    if ((ownerOnly && ::fchmod(fd, S_IRWXU) != 0) || ::rename(scratch.c_str(), path.c_str()) != 0) {
        error = errno;
        ::close(fd);
        ::unlink(scratch.c_str());
        return -1;
    }
    return fd;
}

int writeAll(int file, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(file, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int closeFile(int file) {
    return ::close(file) == 0 ? 0 : errno;
}

} // namespace runtime
