#pragma once

#include <string>

namespace database {

// How the driver's SQL writes a listed table name so that it means that table and nothing else.
// A plain name (an unquoted identifier, optionally OWNER. qualified) stays as it is; any other is
// quoted part by part ("OWNER"."Mixed Case"). A name no identifier can hold (a double quote or a
// NUL) raises a DatabaseError.
std::string oracleTableReference(const std::string& name);

} // namespace database
