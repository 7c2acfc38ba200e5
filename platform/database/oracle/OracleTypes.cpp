#include "database/oracle/OracleTypes.h"

namespace database {

namespace {

// A NUMBER described with this scale has no fixed scale: plain NUMBER or FLOAT.
constexpr oci::sb1 floatingScale = -127;
// The most digits that always fit a 32-bit integer.
constexpr oci::sb2 integerDigits = 9;

FieldType numberType(oci::sb2 precision, oci::sb1 scale) {
    if (scale == floatingScale)
        return FieldType::ftFloat;
    if (scale == 0 && precision > 0 && precision <= integerDigits)
        return FieldType::ftInteger;
    return FieldType::ftBCD;
}

} // namespace

std::optional<FieldType> oracleFieldType(oci::ub2 dataType, oci::sb2 precision, oci::sb1 scale) {
    if (oracleHasTextSize(dataType))
        return FieldType::ftString;
    if (oracleIsTimestamp(dataType))
        return FieldType::ftDateTime;
    // Describe reports the external codes; the stored codes of the datetime and interval types
    // (180 to 183, 231) are accepted as well, as other drivers do.
    switch (dataType) {
    case 11:  // ROWID
    case 104: // ROWID descriptor
    case 208: // UROWID
    case 182: // INTERVAL YEAR TO MONTH
    case 183: // INTERVAL DAY TO SECOND
    case 189:
    case 190:
    case 252: // BOOLEAN
        return FieldType::ftString;
    case 2: // NUMBER, FLOAT
    case 6: // VARNUM
        return numberType(precision, scale);
    case 3:  // signed integer
    case 68: // unsigned integer
        return FieldType::ftInteger;
    case 4:   // native float
    case 21:  // BINARY_FLOAT
    case 22:  // BINARY_DOUBLE
    case 100: // BINARY_FLOAT
    case 101: // BINARY_DOUBLE
        return FieldType::ftFloat;
    case 12:  // DATE: day and time of day
    case 156: // DATE as a descriptor
    case 184: // ANSI DATE
        return FieldType::ftDateTime;
    case 185: // TIME
    case 186: // TIME WITH TIME ZONE
        return FieldType::ftTime;
    case 8:   // LONG
    case 94:  // LONG VARCHAR
    case 112: // CLOB, NCLOB
    case 119: // JSON
        return FieldType::ftMemo;
    case 23:  // RAW
    case 24:  // LONG RAW
    case 95:  // LONG VARRAW
    case 113: // BLOB
    case 114: // BFILE
        return FieldType::ftBlob;
    default: // objects (108), REF (110), cursors, collections, vectors and anything newer
        return std::nullopt;
    }
}

bool oracleHasTextSize(oci::ub2 dataType) {
    switch (dataType) {
    case 1:  // VARCHAR2, NVARCHAR2
    case 5:  // NUL-terminated string
    case 9:  // VARCHAR
    case 96: // CHAR, NCHAR
    case 97: // CHARZ
        return true;
    default:
        return false;
    }
}

bool oracleIsTimestamp(oci::ub2 dataType) {
    // The external codes describe reports, and the stored ones.
    switch (dataType) {
    case 180: // TIMESTAMP
    case 181: // TIMESTAMP WITH TIME ZONE
    case 231: // TIMESTAMP WITH LOCAL TIME ZONE
    case 187:
    case 188:
    case 232:
        return true;
    default:
        return false;
    }
}

TimeZone oracleTimeZone(oci::ub2 dataType) {
    switch (dataType) {
    case 181:
    case 188:
        return TimeZone::stored;
    case 231:
    case 232:
        return TimeZone::local;
    default:
        return TimeZone::none;
    }
}

std::pair<int, int> oracleNumberDigits(oci::ub2 dataType, oci::sb2 precision, oci::sb1 scale) {
    const bool number = dataType == 2 || dataType == 6;
    if (!number || scale == floatingScale || precision <= 0)
        return {0, 0};
    return {precision, scale};
}

} // namespace database
