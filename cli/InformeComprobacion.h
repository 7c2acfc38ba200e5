#pragma once

#include "flatfile/ComprobacionPlano.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

// comprobar's report of one table: a few findings of each kind with their lines, one line each
// beginning with the table, then how many more of each and what was read.
class TInformeComprobacion {
public:
    TInformeComprobacion(const std::string& Tabla, std::ostream& Salida, std::size_t Muestras = 5)
        : m_tabla(Tabla), m_salida(Salida), m_muestras(Muestras) {}

    void Hallazgo(const THallazgo& Hallazgo);

    void Final(const TResumenPlano& Resumen, const std::string& Ruta);

private:
    std::string m_tabla;
    std::ostream& m_salida;
    std::size_t m_muestras;
    std::array<std::uintmax_t, static_cast<std::size_t>(TClaseHallazgo::clases)> m_cuenta{};
};
