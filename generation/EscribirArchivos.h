#pragma once

#include "database/Query.h"
#include "generation/DatosGeneracion.h"
#include "generation/OpcionesControl.h"

#include <stdexcept>

// The steps of a generation, for a caller that says where a failure happened.
enum class TPasoEscritura { comprobar, describir, escribirControl, escribirBatch };

// A failure of one step. Its text is the cause's own, so that the window's boxes show it
// unchanged.
class ErrorDePaso : public std::runtime_error {
public:
    ErrorDePaso(TPasoEscritura Paso, const std::exception& Causa)
        : std::runtime_error(Causa.what()), m_paso(Paso) {}

    TPasoEscritura Paso() const { return m_paso; }

private:
    TPasoEscritura m_paso;
};

// A run whose inputs passed the checks, with its table described once.
struct TCargaPreparada {
    TDatosGeneracion Datos;
    TTablaCarga Tabla;
};

// Checks the run's inputs and describes its table through `Consulta`. Raises ErrorDePaso.
TCargaPreparada PrepararCarga(database::Query& Consulta, const TDatosGeneracion& Datos,
                              TLoginCargador Login = TLoginCargador::password);

// Checks the options against the described table, then writes the control file and the batch
// file. Raises ErrorDePaso.
void EscribirCarga(const TCargaPreparada& Carga, const TOpcionesControl& Opciones = {});

// The generate command without its confirmation: both steps. The window and the command line
// both run them, so that they write the same bytes; the window passes no options.
void EscribirArchivos(database::Query& Consulta, const TDatosGeneracion& Datos,
                      const TOpcionesControl& Opciones = {});
