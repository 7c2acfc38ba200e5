#pragma once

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

    bool operator==(const Field& other) const { return name == other.name && type == other.type; }
};

} // namespace database
