#include "runtime/BatchText.h"

namespace runtime {

std::optional<std::string> batchText(const std::string& text) {
    return text;
}

} // namespace runtime
