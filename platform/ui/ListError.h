#pragma once

#include <stdexcept>

namespace ui {

// Reading a list at an index it does not have.
class ListError : public std::out_of_range {
public:
    ListError() : std::out_of_range("List index out of bounds") {}
};

} // namespace ui
