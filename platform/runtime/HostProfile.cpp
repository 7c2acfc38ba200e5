#include "runtime/HostProfile.h"

#include <cerrno>

namespace runtime {

namespace {

IoError posixIoError(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return IoError(3);
    case EMFILE:
    case ENFILE:
        return IoError(4);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return IoError(5);
    default:
        // Shown by number even when errno is 2 to 5 (EIO is 5): the fixed texts would lie.
        return IoError(error, IoError::numberedMessage(error));
    }
}

} // namespace

bool HostProfile::isBareDrive(const std::string& directory) const {
    return driveRoots ? directory.size() < 3 : directory.empty();
}

IoError HostProfile::ioError(int error) const {
    return errorCodes == ErrorCodes::systemCodes ? IoError(error) : posixIoError(error);
}

const HostProfile& HostProfile::windows() {
    static const HostProfile profile{'\\',          true,
                                     true,          true,
                                     "\r\n",        ".bat",
                                     false,         ShellQuoting::commandInterpreter,
                                     "<>:\"/\\|?*", ErrorCodes::systemCodes};
    return profile;
}

const HostProfile& HostProfile::posix() {
    static const HostProfile profile{'/',   false,
                                     false, false,
                                     "\n",  ".sh",
                                     true,  ShellQuoting::posixShell,
                                     "/",   ErrorCodes::errnoConditions};
    return profile;
}

const HostProfile& HostProfile::native() {
#ifdef _WIN32
    return windows();
#else
    return posix();
#endif
}

} // namespace runtime
