#pragma once

#include "database/Field.h"
#include "database/oracle/Oci.h"

#include <optional>
#include <utility>

namespace database {

// The field type of a described column; empty for the types the engine cannot represent
// (objects, references, cursors, collections, vectors), which are left out of the fields.
std::optional<FieldType> oracleFieldType(oci::ub2 dataType, oci::sb2 precision, oci::sb1 scale);

// Whether a described column holds text whose data size is its largest value in bytes (other
// types report sizes of their internal form).
bool oracleHasTextSize(oci::ub2 dataType);

// Whether a described column is a TIMESTAMP, with or without time zone.
bool oracleIsTimestamp(oci::ub2 dataType);

// What a described TIMESTAMP keeps of its values' time zone.
TimeZone oracleTimeZone(oci::ub2 dataType);

// The precision and scale a described NUMBER declares; {0, 0} for a NUMBER of no fixed
// precision (a plain NUMBER, a FLOAT) and for every other type.
std::pair<int, int> oracleNumberDigits(oci::ub2 dataType, oci::sb2 precision, oci::sb1 scale);

} // namespace database
