#pragma once

#include <string>

// Creates (or extends) a SQLite file by running `sql`; the fixture for the STANDARD driver. SQLite
// reads `sql` as UTF-8: a name outside ASCII is written as a u8 literal, since the program's own
// literals are in the ANSI code page on Windows.
void createSqliteDatabase(const std::string& path, const std::string& sql);

// An engine configuration file with the given text, in `dir`; returns its path.
std::string writeEngineConfig(const std::string& dir, const std::string& text);
