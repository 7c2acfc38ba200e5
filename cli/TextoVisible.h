#pragma once

#include <string>

// `Texto` with its control characters written as \xHH, so that a name from the database or a
// value from a file cannot move the cursor, retitle the window or hide the rest of a line.
std::string Visible(const std::string& Texto);
