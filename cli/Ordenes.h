#pragma once

#include "cli/Opciones.h"

#include <ostream>

// Writes both files of every table of the run; 0 when all were written, 1 when any failed (the
// others are still written). The path of each file written is a line on `Salida` unless
// Opciones.Silencio; each failure is one line on `Errores` naming its table, what was being done
// and where. `Progreso` adds a line a table on `Salida`.
int OrdenGenerar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores,
                 bool Progreso);

// Reports, table by table, what in the flat file will not load; 0 when nothing was found, 1
// otherwise. Writes no file.
int OrdenComprobar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores);
