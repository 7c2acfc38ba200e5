#pragma once

#include "flatfile/SesionCargador.h"
#include "flatfile/Tratamiento.h"

#include <string_view>

// A number as written. A decimal comma, maybe dots between thousands (1.234,5, 12,5 or
// 1.234.567); commas between thousands as the United States write them, which a point or a
// second group settles (1,234.5 or 1,234,567); one comma before three digits, either of the two
// (1,234 or 250,000); a decimal point (12.5). Digits alone, or 1.234, say nothing.
enum class TNumero { coma, punto, millaresComa, comaOMillares, nada };

TNumero FormaNumero(std::string_view Texto);

// The Oracle error that converting `Texto` into a NUMBER by `Regla` raises, or nullptr when it
// converts. An empty value is a null and converts.
const char* ErrorNumero(std::string_view Texto, const TReglaNumero& Regla,
                        const TSesionCargador& Sesion);
