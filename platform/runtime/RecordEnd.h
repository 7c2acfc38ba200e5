#pragma once

namespace runtime {

// How the host's SQL*Loader ends a record of a flat file whose control file names no terminator.
enum class LoaderRecordEnd {
    lineFeed,   // LF; a CR before it is data
    firstFound, // LF or CR LF, whichever ends the file's first record
};

LoaderRecordEnd loaderRecordEnd();

} // namespace runtime
