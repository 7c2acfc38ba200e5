#include "runtime/RecordEnd.h"

namespace runtime {

// Oracle Database Utilities, "Stream Record Format": on UNIX-based platforms the record
// terminator defaults to the line feed.
LoaderRecordEnd loaderRecordEnd() {
    return LoaderRecordEnd::lineFeed;
}

} // namespace runtime
