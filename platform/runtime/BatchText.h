#pragma once

#include <optional>
#include <string>

namespace runtime {

// The bytes of the batch file for narrow `text`, such that the host's command interpreter reads
// the same characters back; none when it cannot. On Windows the interpreter reads a batch file
// in the console's code page (the OEM one unless the user changed it), not in the ANSI code page
// of the program's strings: the text is written in the OEM code page, so that the loader, an
// ANSI program, gets its arguments back in the ANSI code page it opens files in. A first line
// that switches the console to the ANSI code page would do it too, but the script stays one line
// and leaves the user's console as it was. Identical on POSIX.
std::optional<std::string> batchText(const std::string& text);

} // namespace runtime
