#include "cli/Ordenes.h"

#include "cli/ComprobacionPlano.h"
#include "cli/DeteccionPlano.h"
#include "database/Engine.h"
#include "generation/ArchivoControl.h"
#include "generation/Descripcion.h"
#include "generation/EscribirArchivos.h"
#include "generation/NombresArchivo.h"
#include "runtime/Directories.h"
#include "runtime/HostProfile.h"
#include "runtime/Paths.h"
#include "runtime/Terminal.h"
#include "runtime/Trim.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

std::string ArchivoPlanoDe(const std::string& Plantilla, const std::string& Tabla) {
    static const std::string Marca = "{tabla}";
    // The path is written between double quotes in the control file: a name from the database
    // must not close them and add clauses of its own.
    if (Plantilla.find(Marca) != std::string::npos && Tabla.find('"') != std::string::npos)
        throw std::runtime_error("El nombre de la tabla " + Tabla +
                                 " no sirve en la ruta del archivo plano");
    std::string Resultado;
    std::size_t Desde = 0;
    for (std::size_t En; (En = Plantilla.find(Marca, Desde)) != std::string::npos;
         Desde = En + Marca.size())
        Resultado += Plantilla.substr(Desde, En - Desde) + Tabla;
    return Resultado + Plantilla.substr(Desde);
}

// The tables the run names, or every table of the alias; nothing, after one line on `Errores`,
// when they cannot be listed.
std::optional<std::vector<std::string>> TablasDeLaOrden(const TOpciones& Opciones,
                                                        std::ostream& Errores) {
    std::vector<std::string> Tablas = Opciones.Tablas;
    if (Opciones.Todas) {
        try {
            database::Engine::instance().tableNames(Opciones.Datos.Alias, true, Tablas);
        } catch (const std::exception& Error) {
            Errores << "No se pueden listar las tablas: " << Error.what() << ".\n";
            return std::nullopt;
        }
    }
    return Tablas;
}

// Runs `Accion` for every table, each failure one line on `Errores`; how many failed.
int ParaCadaTabla(const std::vector<std::string>& Tablas, std::ostream& Salida,
                  std::ostream& Errores, bool Progreso,
                  const std::function<void(const std::string&)>& Accion) {
    int Fallos = 0;
    for (std::size_t i = 0; i < Tablas.size(); ++i) {
        if (Progreso)
            Salida << "[" << i + 1 << "/" << Tablas.size() << "] " << Tablas[i] << std::endl;
        try {
            Accion(Tablas[i]);
        } catch (const std::exception& Error) {
            Errores << "Tabla " << Tablas[i] << ": " << Error.what() << ".\n" << std::flush;
            ++Fallos;
        }
    }
    return Fallos;
}

std::string PasswordDelCargador(const TOpciones& Opciones) {
    if (const char* Password = std::getenv("LINDQUAL_PASSWORD"))
        return Password;
    // Without a terminal the password stays empty and every table reports it as the window does.
    return runtime::readHiddenLine("Password de " + Opciones.Datos.Usuario + "@" +
                                   Opciones.Datos.Servidor + " para el cargador: ")
        .value_or("");
}

} // namespace

int OrdenGenerar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores,
                 bool Progreso) {
    const runtime::HostProfile& Perfil = runtime::HostProfile::native();
    const std::string Directorio = runtime::excludeTrailingSeparator(
        Opciones.Directorio.value_or(runtime::workingDirectory()), Perfil);
    TDatosGeneracion Base = Opciones.Datos;
    Base.DirectorioBatch = Directorio;

    const auto Tablas = TablasDeLaOrden(Opciones, Errores);
    if (!Tablas)
        return 1;
    if (!Tablas->empty() && Opciones.Carga.Control.Login == TLoginCargador::password)
        Base.Password = PasswordDelCargador(Opciones);
    database::Query Consulta;
    const int Fallos =
        ParaCadaTabla(*Tablas, Salida, Errores, Progreso, [&](const std::string& Tabla) {
            TDatosGeneracion Datos = Base;
            Datos.Tabla = Tabla;
            Datos.ArchivoPlano = ArchivoPlanoDe(Opciones.Datos.ArchivoPlano, Tabla);
            Datos.ArchivoControl = NombreArchivoControl(Directorio, Tabla, Perfil);
            const TOpcionesControl Control =
                OpcionesDeLaTabla(Consulta, Opciones.Carga, Datos, Salida);
            EscribirArchivos(Consulta, Datos, Control);
        });
    if (Progreso && Fallos == 0)
        Salida << "Archivos generados" << std::endl;
    return Fallos == 0 ? 0 : 1;
}

int OrdenComprobar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores) {
    TLecturaPlano Lectura;
    Lectura.Terminador = CaracterTerminador(Opciones.Datos.Terminador);
    Lectura.IncluirOptionally = Opciones.Datos.IncluirOptionally;
    Lectura.Lineas = Opciones.Lineas;
    bool Hallado = false;

    database::Query Consulta;
    const int Fallos =
        ParaCadaTabla(Opciones.Tablas, Salida, Errores, false, [&](const std::string& Tabla) {
            const std::string Plano = ArchivoPlanoDe(Opciones.Datos.ArchivoPlano, Tabla);
            if (runtime::trim(Plano).empty())
                throw std::runtime_error("Archivo Plano Inválido");
            const std::vector<TColumnaCarga> Columnas =
                DescribirTabla(Consulta, Opciones.Datos.Alias, Tabla).Columnas;
            // Only a regular file: a FIFO or a device could hold the read or never end. The
            // runtime's check takes the name in the host's narrow encoding.
            std::ifstream Archivo;
            if (runtime::isRegularFile(Plano))
                Archivo.open(Plano, std::ios::binary);
            if (!Archivo.is_open())
                throw std::runtime_error("No se puede leer el archivo plano " + Plano);
            const std::vector<std::string> Hallazgos = ComprobarPlano(Archivo, Columnas, Lectura);
            if (Opciones.Carga.Detectar)
                InformarDeteccion(Tabla, Plano, Columnas, Opciones.Carga, Opciones.Datos,
                                  Opciones.Lineas, Salida);
            for (const std::string& Hallazgo : Hallazgos)
                Salida << "Tabla " << Tabla << ", " << Hallazgo << "\n";
            if (Hallazgos.empty())
                Salida << "Tabla " << Tabla << ": nada que señalar en " << Plano << "\n";
            Hallado = Hallado || !Hallazgos.empty();
        });
    return Fallos == 0 && !Hallado ? 0 : 1;
}
