#include "runtime/FileReading.h"

namespace runtime {

ReadError ReadError::tooLarge(std::uintmax_t size, std::uintmax_t limit) {
    return ReadError("the file is " + std::to_string(size) + " bytes long, over the limit of " +
                     std::to_string(limit) + " bytes");
}

} // namespace runtime
