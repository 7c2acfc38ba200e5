#pragma once

#include <stdexcept>

namespace runtime {

// Reading a list (items, buttons, fields) at an index it does not have.
class ListError : public std::out_of_range {
public:
    ListError() : std::out_of_range("List index out of bounds") {}
};

} // namespace runtime
