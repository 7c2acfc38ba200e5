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

// What an Oracle TIMESTAMP keeps of the time zone its values are written in.
enum class TimeZone {
    none,
    stored, // WITH TIME ZONE: the value keeps its offset or region
    local,  // WITH LOCAL TIME ZONE: the value is moved to the database's zone
};

struct Field {
    std::string name;
    FieldType type = FieldType::ftUnknown;
    // A character column's largest value in bytes; 0 for other columns and when not known.
    std::size_t size = 0;
    // An Oracle TIMESTAMP (with or without time zone), which ftDateTime stands for as it does for
    // DATE: the loader reads its fractions of a second only with a TIMESTAMP clause.
    bool timestamp = false;
    // A number column's declared digits and, of them, those after the decimal point; precision
    // 0 for a number of no fixed precision (a plain NUMBER, a FLOAT, a binary float) and for
    // every other column.
    int precision = 0;
    int scale = 0;
    TimeZone timeZone = TimeZone::none;

    bool operator==(const Field& other) const {
        return name == other.name && type == other.type && size == other.size &&
               timestamp == other.timestamp && precision == other.precision &&
               scale == other.scale && timeZone == other.timeZone;
    }
};

} // namespace database
