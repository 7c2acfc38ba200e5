#pragma once

#include "runtime/IoError.h"

#include <string>

namespace runtime {

// The rules that differ between Windows and POSIX hosts. Both instances are plain data so that
// either can be exercised on any host; native() is the one the program runs with.
struct HostProfile {
    // How a value is written as one word of the batch file's command line.
    enum class ShellQuoting {
        commandInterpreter, // the Windows command interpreter's escapes: ^ before & | < > ^, %%
        posixShell,         // single quotes around anything a POSIX shell would act on
    };
    // What the error code of a failed file operation is.
    enum class ErrorCodes {
        systemCodes, // the system's own code: 2, 3, 4, 5 and others, as the message table has them
        errnoConditions, // an errno condition, mapped onto the same table
    };

    char separator;
    bool colonEndsDirectory; // "C:name" has the directory part "C:"
    bool driveRoots;         // "C:\" is a root; a directory shorter than three characters a drive
    bool namesIgnoreCase;    // "C:\Datos" and "c:\DATOS" are one directory
    std::string lineEnd;
    std::string batchExtension;
    bool ownerOnlyBatch; // the batch file holds a password
    ShellQuoting shellQuoting;
    std::string forbiddenInFileNames; // besides the control characters, forbidden everywhere
    ErrorCodes errorCodes;

    bool isDirectoryEnd(char c) const { return c == separator || (colonEndsDirectory && c == ':'); }

    // A directory that is only a drive (or nothing): never created.
    bool isBareDrive(const std::string& directory) const;

    // The I/O error for a failed file operation, by the profile's kind of error code.
    IoError ioError(int error) const;

    static const HostProfile& windows();
    static const HostProfile& posix();
    static const HostProfile& native();
};

} // namespace runtime
