#pragma once

#include "flatfile/SesionCargador.h"
#include "flatfile/Tratamiento.h"

#include <string_view>

// A number as written: a decimal comma, maybe dots between thousands (1.234,5 or 1.234.567), or
// a decimal point (12.5); digits alone, or 1.234, say neither.
enum class TNumero { coma, punto, nada };

TNumero FormaNumero(std::string_view Texto);

// The Oracle error that converting `Texto` into a NUMBER by `Regla` raises, or nullptr when it
// converts. An empty value is a null and converts.
const char* ErrorNumero(std::string_view Texto, const TReglaNumero& Regla,
                        const TSesionCargador& Sesion);
