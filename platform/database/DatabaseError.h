#pragma once

#include <stdexcept>
#include <string>

namespace database {

// Every failure of the engine, a driver or a query; the message is what the user sees.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace database
