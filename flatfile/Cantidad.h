#pragma once

#include <cstdint>
#include <string>

// A count as Spanish writes it, a dot between thousands: 9.812.
std::string Cantidad(std::uintmax_t N);

// A count and its noun: "1 línea", "10.050 líneas".
std::string Plural(std::uintmax_t N, const char* Singular, const char* Plural);
