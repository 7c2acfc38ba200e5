#pragma once

#include "flatfile/ComprobacionPlano.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

// comprobar's report of one table. As text: a few findings of each kind, one line each
// beginning with the table and the record, then how many more of each and what would load. As
// JSON: every finding one object a line, then the summary's.
class TInformeComprobacion {
public:
    TInformeComprobacion(const std::string& Tabla, std::ostream& Salida, bool Json,
                         std::size_t Muestras = 5)
        : m_tabla(Tabla), m_salida(Salida), m_json(Json), m_muestras(Muestras) {}

    void Hallazgo(const THallazgo& Hallazgo);

    // `Elecciones` is the JSON object of the choices the reading went by.
    void Final(const TResumenPlano& Resumen, const std::string& Ruta,
               const std::string& Elecciones);

private:
    std::string m_tabla;
    std::ostream& m_salida;
    bool m_json;
    std::size_t m_muestras;
    std::array<std::uintmax_t, static_cast<std::size_t>(TClaseHallazgo::clases)> m_cuenta{};
};

// The choices a reading of the file goes by, as a JSON object.
std::string JsonElecciones(const TFormaRegistros& Forma, const std::vector<TTratamiento>& Columnas);
