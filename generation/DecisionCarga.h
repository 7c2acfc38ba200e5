#pragma once

#include "flatfile/Columna.h"
#include "generation/DatosGeneracion.h"

#include <vector>

// The described columns as the flat file's reading knows them.
std::vector<TColumnaPlano> ColumnasPlano(const std::vector<TColumnaCarga>& Columnas);
