#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// A failure of a text file, carrying the system's error code.
class IoError : public std::runtime_error {
public:
    // The message is chosen by the code from the table of fixed texts.
    explicit IoError(int code);
    IoError(int code, const std::string& message);

    int code() const noexcept { return m_code; }

    static std::string messageFor(int code);
    static std::string numberedMessage(int code);

private:
    int m_code;
};

} // namespace runtime
