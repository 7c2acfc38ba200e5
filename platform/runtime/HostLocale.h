#pragma once

#include "runtime/FormatSettings.h"

namespace runtime {

// The host's own regional settings of a locale, as it reports them: the formats still hold the
// seconds and the host's date separator. None when the host does not have the locale.
std::optional<FormatSettings> readHostLocale(const std::string& name);

} // namespace runtime
