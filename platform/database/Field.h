#pragma once

#include <cstddef>
#include <string>

namespace database {

enum class FieldType {
    ftUnknown,
    ftString,
    ftInteger,
    ftFloat,
    ftBCD,
    ftDate,
    ftTime,
    ftDateTime,
    ftMemo,
    ftBlob,
};

struct Field {
    std::string name;
    FieldType type = FieldType::ftUnknown;
    // A character column's largest value in bytes; 0 for other columns and when not known.
    std::size_t size = 0;

    bool operator==(const Field& other) const {
        return name == other.name && type == other.type && size == other.size;
    }
};

} // namespace database
