#pragma once

#include "runtime/IoError.h"

#include <cstddef>
#include <string>
#include <vector>

namespace runtime {

// The rules that differ between Windows and POSIX hosts. Both instances are plain data so that
// either can be exercised on any host; native() is the one the program runs with.
struct HostProfile {
    // How a value is written as one word of the batch file's command line.
    enum class ShellQuoting {
        // Double quotes by the C run-time's rules around a value a blank, a tab or " would
        // split; ^ before & | < > ^ outside the command interpreter's quotes; %% everywhere.
        commandInterpreter,
        posixShell, // single quotes around anything a POSIX shell would act on
    };
    // What the error code of a failed file operation is.
    enum class ErrorCodes {
        systemCodes, // the system's own code: 2, 3, 4, 5 and others, as the message table has them
        errnoConditions, // an errno condition, mapped onto the same table
    };

    // How the host's SQL*Loader ends a record of a flat file whose control file names no
    // terminator (Oracle Database Utilities, "Stream Record Format").
    enum class RecordEnd {
        lineFeed,   // LF; a CR before it is data
        firstFound, // LF or CR LF, whichever ends the file's first record
    };

    char separator;
    bool colonEndsDirectory; // "C:name" has the directory part "C:"
    bool driveRoots;         // "C:\" is a root; a directory shorter than three characters a drive
    bool namesIgnoreCase;    // "C:\Datos" and "c:\DATOS" are one directory
    std::string lineEnd;
    std::string batchExtension;
    // Before the batch line, so that the interpreter does not show the line, password and all,
    // on the screen as it runs it: cmd echoes every line not marked "@"; a POSIX shell none.
    std::string quietLineStart;
    ShellQuoting shellQuoting;
    std::string forbiddenInFileNames; // besides the control characters, forbidden everywhere
    ErrorCodes errorCodes;
    std::vector<std::string> oracleClientNames; // for the loader's own search, in this order
    std::string oracleClientUnderHome; // the client below $ORACLE_HOME, tried last; empty: none
    RecordEnd loaderRecordEnd;

    bool isDirectoryEnd(char c) const { return c == separator || (colonEndsDirectory && c == ':'); }

    // The root a path starts at and how many of its characters it takes: "C:\" for "C:\Datos"
    // and for "C:" alike (2), the separator for "/datos" (1); none for a relative path.
    struct Root {
        std::string name;
        std::size_t length = 0;
    };
    Root rootOf(const std::string& path) const;

    // Whether `path` names its place without the working directory's help.
    bool isAbsolute(const std::string& path) const;

    // A directory that is only a drive (or nothing): never created.
    bool isBareDrive(const std::string& directory) const;

    // The I/O error for a failed file operation, by the profile's kind of error code.
    IoError ioError(int error) const;

    static const HostProfile& windows();
    static const HostProfile& posix();
    static const HostProfile& native();
};

} // namespace runtime
