#pragma once

#include "runtime/HostProfile.h"

#include <string>

namespace runtime {

// `value` as one word of a command line for the profile's command interpreter: it reaches the
// program exactly as given and never starts another command. Plain values stay as they are.
std::string shellWord(const std::string& value, const HostProfile& profile);

} // namespace runtime
