#include "runtime/Utf8.h"

namespace runtime {

std::string utf8FromNarrow(const std::string& text) {
    return text;
}

std::string narrowFromUtf8(const std::string& text) {
    return text;
}

} // namespace runtime
