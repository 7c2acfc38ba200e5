#pragma once

// How the loader puts the rows into the table, in the order the command line lists them.
enum class TMetodoCarga { insert, append, replace, truncate };

// The loader's words for each method, at its index.
inline constexpr const char* MetodosCarga[] = {"INSERT", "APPEND", "REPLACE", "TRUNCATE"};

// What the control file is told beyond a run's inputs. The initial values write the file the
// window writes, which passes none.
struct TOpcionesControl {
    TMetodoCarga Metodo = TMetodoCarga::append;
};
