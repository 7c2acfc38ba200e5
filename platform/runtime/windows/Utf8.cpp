#include "runtime/Utf8.h"

#include "runtime/windows/WideText.h"

#include <windows.h>

namespace runtime {

std::string utf8FromNarrow(const std::string& text) {
    return narrow(wide(text, CP_ACP), CP_UTF8);
}

std::string narrowFromUtf8(const std::string& text) {
    return narrowExactly(wide(text, CP_UTF8), CP_ACP).text;
}

} // namespace runtime
