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
    // An Oracle TIMESTAMP (with or without time zone), which ftDateTime stands for as it does for
    // DATE: the loader reads its fractions of a second only with a TIMESTAMP clause.
    bool timestamp = false;

    bool operator==(const Field& other) const {
        return name == other.name && type == other.type && size == other.size &&
               timestamp == other.timestamp;
    }
};

} // namespace database
