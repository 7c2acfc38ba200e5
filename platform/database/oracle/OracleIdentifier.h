#pragma once

#include <string>
#include <string_view>

namespace database {

// `name` as SQL quotes an identifier: in double quotes, an inner one doubled.
std::string quotedIdentifier(std::string_view name);

// How the driver's SQL writes a listed table name so that it means that table and nothing else.
// A plain name (an unquoted identifier, optionally OWNER. qualified) stays as it is; any other is
// quoted part by part ("OWNER"."Mixed Case"). A name no identifier can hold (a double quote or a
// NUL) raises a DatabaseError.
std::string oracleTableReference(const std::string& name);

// Whose spelling a name has.
enum class Spelling {
    exact,   // the Oracle dictionary's: a lower-case letter is part of the name
    anyCase, // a database whose names ignore case: only the letters count
};

// `name` as a SQL*Loader control file writes it: bare when an unquoted Oracle identifier spells
// it and it is no reserved word of Oracle SQL or of the loader, otherwise in double quotes with an
// inner one doubled. A reserved word of any-case spelling is quoted in upper case, the spelling
// Oracle gives that name.
std::string loaderIdentifier(const std::string& name, Spelling spelling);

// A table name as the Oracle dictionary lists it (OWNER.TABLE for other schemas) as a control
// file writes it, each part on its own.
std::string loaderTableName(const std::string& name);

} // namespace database
