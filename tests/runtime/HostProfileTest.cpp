#include "runtime/HostProfile.h"

#include <gtest/gtest.h>

// Oracle Database Utilities, "Stream Record Format": without a terminator string the loader on
// Windows ends a record at \n or \r\n, whichever it finds first; on UNIX at \n alone.
TEST(HostProfile, TheLoadersRecordEndWithoutATerminatorString) {
    EXPECT_EQ(runtime::HostProfile::windows().loaderRecordEnd,
              runtime::HostProfile::RecordEnd::firstFound);
    EXPECT_EQ(runtime::HostProfile::posix().loaderRecordEnd,
              runtime::HostProfile::RecordEnd::lineFeed);
}
