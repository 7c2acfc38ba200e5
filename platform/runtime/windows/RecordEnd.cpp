#include "runtime/RecordEnd.h"

namespace runtime {

// Oracle Database Utilities, "Stream Record Format"
// (docs.oracle.com/database/121/SUTIL/GUID-C6D10BF6-F6C0-476C-B924-7A081C70DBC2.htm): on
// Windows, without a terminator string, the loader uses \n or \r\n, whichever it finds first in
// the data file.
LoaderRecordEnd loaderRecordEnd() {
    return LoaderRecordEnd::firstFound;
}

} // namespace runtime
