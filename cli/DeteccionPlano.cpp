#include "cli/DeteccionPlano.h"

#include "cli/Deteccion.h"
#include "generation/Descripcion.h"
#include "runtime/Paths.h"

#include <fstream>
#include <stdexcept>

namespace {

TDeteccion Detectar(const std::string& Tabla, const std::string& Plano,
                    const std::vector<TColumnaCarga>& Columnas, const TOpcionesCarga& Carga,
                    const TDatosGeneracion& Datos, std::optional<std::size_t> Lineas,
                    std::ostream& Salida) {
    // Only a regular file: a FIFO or a device could hold the read or never end.
    std::ifstream Archivo;
    if (runtime::isRegularFile(Plano))
        Archivo.open(Plano, std::ios::binary);
    if (!Archivo.is_open())
        throw std::runtime_error("No se puede leer el archivo plano " + Plano);
    TLecturaDeteccion Lectura;
    Lectura.Lineas = Lineas;
    if (Carga.Dadas.count("--terminador"))
        Lectura.Terminador = Datos.Terminador;
    if (Carga.Dadas.count("--cabecera") || Carga.Dadas.count("--saltar"))
        Lectura.Saltar = Carga.Control.Saltar;
    const TDeteccion Deteccion = DetectarPlano(Archivo, Columnas, Lectura);
    Salida << "Tabla " << Tabla << ": " << Cantidad(Deteccion.Lineas)
           << (Deteccion.Lineas == 1 ? " línea leída de " : " líneas leídas de ") << Plano << "\n";
    for (const std::string& Linea : LineasDeDeteccion(Deteccion, Columnas, Carga, Datos))
        Salida << Linea << "\n";
    return Deteccion;
}

} // namespace

TOpcionesControl OpcionesDeLaTabla(database::Query& Consulta, const TOpcionesCarga& Carga,
                                   TDatosGeneracion& Datos, std::ostream& Salida) {
    TOpcionesControl Opciones = Carga.Control;
    if (!Carga.Detectar)
        return Opciones;
    const std::vector<TColumnaCarga> Columnas =
        DescribirTabla(Consulta, Datos.Alias, Datos.Tabla).Columnas;
    const TDeteccion Deteccion = Detectar(Datos.Tabla, Datos.ArchivoPlano, Columnas, Carga, Datos,
                                          Carga.LineasDeteccion, Salida);
    AplicarDeteccion(Deteccion, Carga, Datos, Opciones);
    return Opciones;
}

void InformarDeteccion(const std::string& Tabla, const std::string& Plano,
                       const std::vector<TColumnaCarga>& Columnas, const TOpcionesCarga& Carga,
                       const TDatosGeneracion& Datos, std::optional<std::size_t> Lineas,
                       std::ostream& Salida) {
    Detectar(Tabla, Plano, Columnas, Carga, Datos, Lineas, Salida);
}
