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

HostProfile::Root HostProfile::rootOf(const std::string& path) const {
    if (driveRoots && path.size() >= 2 && path[1] == ':')
        return {path.substr(0, 2) + separator, 2};
    if (!path.empty() && path[0] == separator)
        return {std::string(1, separator), 1};
    return {};
}

bool HostProfile::isAbsolute(const std::string& path) const {
    if (!driveRoots)
        return rootOf(path).length > 0;
    // "C:name" goes on from the drive's current directory and "\name" from the current drive's
    // root; a network path starts with two separators.
    return (rootOf(path).length == 2 && path.size() > 2 && isDirectoryEnd(path[2])) ||
           path.compare(0, 2, std::string(2, separator)) == 0;
}

// The rule of the system's directory creation: any directory part shorter than three characters
// counts as a drive, even one that is not a root.
bool HostProfile::isBareDrive(const std::string& directory) const {
    return driveRoots ? directory.size() < 3 : directory.empty();
}

IoError HostProfile::ioError(int error) const {
    return errorCodes == ErrorCodes::systemCodes ? IoError(error) : posixIoError(error);
}

const HostProfile& HostProfile::windows() {
    static const HostProfile profile = [] {
        HostProfile windows{};
        windows.separator = '\\';
        windows.colonEndsDirectory = true;
        windows.driveRoots = true;
        windows.namesIgnoreCase = true;
        windows.lineEnd = "\r\n";
        windows.batchExtension = ".bat";
        windows.quietLineStart = "@";
        windows.shellQuoting = ShellQuoting::commandInterpreter;
        windows.forbiddenInFileNames = "<>:\"/\\|?*";
        windows.errorCodes = ErrorCodes::systemCodes;
        windows.oracleClientNames = {"oci.dll"};
        // Without a terminator string the loader takes \n or \r\n, whichever it finds first.
        windows.loaderRecordEnd = RecordEnd::firstFound;
        return windows;
    }();
    return profile;
}

const HostProfile& HostProfile::posix() {
    static const HostProfile profile = [] {
        HostProfile posix{};
        posix.separator = '/';
        posix.colonEndsDirectory = false;
        posix.driveRoots = false;
        posix.namesIgnoreCase = false;
        posix.lineEnd = "\n";
        posix.batchExtension = ".sh";
        posix.shellQuoting = ShellQuoting::posixShell;
        posix.forbiddenInFileNames = "/";
        posix.errorCodes = ErrorCodes::errnoConditions;
        posix.oracleClientNames = {"libclntsh.so",      "libclntsh.so.19.1", "libclntsh.so.18.1",
                                   "libclntsh.so.12.1", "libclntsh.so.11.1", "libclntsh.so.20.1",
                                   "libclntsh.so.21.1"};
        posix.oracleClientUnderHome = "lib/libclntsh.so";
        posix.loaderRecordEnd = RecordEnd::lineFeed;
        return posix;
    }();
    return profile;
}

} // namespace runtime
