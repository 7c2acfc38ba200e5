#include "runtime/IoError.h"

namespace runtime {

IoError::IoError(int code) : IoError(code, messageFor(code)) {}

IoError::IoError(int code, const std::string& message)
    : std::runtime_error(message), m_code(code) {}

std::string IoError::messageFor(int code) {
    switch (code) {
    case 2:
        return "File not found";
    case 3:
        return "Invalid filename";
    case 4:
        return "Too many open files";
    case 5:
        return "File access denied";
    default:
        return numberedMessage(code);
    }
}

std::string IoError::numberedMessage(int code) {
    return "I/O error " + std::to_string(code);
}

} // namespace runtime
