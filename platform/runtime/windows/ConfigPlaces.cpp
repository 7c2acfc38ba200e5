#include "runtime/ConfigPlaces.h"

#include <cstdlib>

namespace runtime {

ConfigPlaces configPlaces(const std::string& folder, const std::string& file) {
    const char* user = std::getenv("APPDATA");
    const char* machine = std::getenv("ProgramData");
    const std::string below = '\\' + folder + '\\' + file;
    return {(user ? user : "") + below, (machine ? machine : "") + below};
}

} // namespace runtime
