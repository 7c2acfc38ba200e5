#pragma once

#include "cli/Opciones.h"
#include "flatfile/Deteccion.h"
#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"

#include <ostream>
#include <string>
#include <vector>

// Detects the flat file `Ruta` of `Tabla` as the options say and writes on `Salida` how many
// lines were read, then each choice; nothing else is written.
TDeteccion InformarDeteccion(const TLectorPlano& Leer, const std::string& Tabla,
                             const std::string& Ruta, const std::vector<TColumnaCarga>& Columnas,
                             const TOpcionesCarga& Carga, const TDatosGeneracion& Datos,
                             std::ostream& Salida);

// A doubt as the report and the refusal name it: the column, what is split and the lines.
std::string TextoDuda(const TDuda& Duda);

// What settles `Duda` on the command line.
std::string OpcionDeDuda(const TDuda& Duda);

// Each choice as one Spanish line, saying where an option the command line gave wins; `Datos` is
// the run, whose common mask an undecided date column keeps.
std::vector<std::string> LineasDeDeteccion(const TDeteccion& Deteccion,
                                           const std::vector<TColumnaCarga>& Columnas,
                                           const TOpcionesCarga& Carga,
                                           const TDatosGeneracion& Datos);
