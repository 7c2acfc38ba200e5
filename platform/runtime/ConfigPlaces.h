#pragma once

#include <string>

namespace runtime {

// Where the host keeps a program's configuration file `file` in its folder `folder`: the user's
// own place and the one for every user of the machine.
struct ConfigPlaces {
    std::string user;
    std::string machine;
};

ConfigPlaces configPlaces(const std::string& folder, const std::string& file);

} // namespace runtime
