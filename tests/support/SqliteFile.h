#pragma once

#include <string>

// Creates (or extends) a SQLite file by running `sql`; the fixture for the STANDARD driver.
void createSqliteDatabase(const std::string& path, const std::string& sql);

// An engine configuration file with the given text, in `dir`; returns its path.
std::string writeEngineConfig(const std::string& dir, const std::string& text);
