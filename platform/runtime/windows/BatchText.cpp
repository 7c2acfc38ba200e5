#include "runtime/BatchText.h"

#include "runtime/windows/WideText.h"

#include <windows.h>

namespace runtime {

std::optional<std::string> batchText(const std::string& text) {
    ExactText oem = narrowExactly(wide(text, CP_ACP), CP_OEMCP);
    if (!oem.exact)
        return std::nullopt;
    return std::move(oem.text);
}

} // namespace runtime
