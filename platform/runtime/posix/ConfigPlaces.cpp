#include "runtime/ConfigPlaces.h"

#include <cstdlib>

namespace runtime {

ConfigPlaces configPlaces(const std::string& folder, const std::string& file) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string user = configHome && *configHome ? std::string(configHome)
                                                       : std::string(home ? home : "") + "/.config";
    const std::string below = '/' + folder + '/' + file;
    return {user + below, "/etc" + below};
}

} // namespace runtime
