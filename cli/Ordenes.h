#pragma once

#include "cli/Opciones.h"

#include <ostream>

// Writes both files of every table of the run; 0 when all were written, 1 when any failed (the
// others are still written). Each failure is one line on `Errores` naming its table. `Progreso`
// shows a line a table on `Salida`.
int OrdenGenerar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores,
                 bool Progreso);

// Reports, table by table, what in the first lines of the flat file will not load; 0 when
// nothing was found, 1 otherwise. Reads no more than the lines asked for and writes nothing.
int OrdenComprobar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores);
