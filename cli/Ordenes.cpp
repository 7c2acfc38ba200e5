#include "cli/Ordenes.h"

#include "cli/InformeComprobacion.h"
#include "cli/InformeDeteccion.h"
#include "cli/Json.h"
#include "cli/TextoVisible.h"
#include "cli/ValoresSinUso.h"
#include "database/Engine.h"
#include "flatfile/Cantidad.h"
#include "flatfile/ComprobacionPlano.h"
#include "generation/ArchivoControl.h"
#include "generation/DecisionCarga.h"
#include "generation/Descripcion.h"
#include "generation/EscribirArchivos.h"
#include "generation/LecturaControl.h"
#include "generation/NombresArchivo.h"
#include "generation/ReglasCargador.h"
#include "generation/Validacion.h"
#include "runtime/Directories.h"
#include "runtime/FileReading.h"
#include "runtime/HostProfile.h"
#include "runtime/InputFile.h"
#include "runtime/Paths.h"
#include "runtime/Terminal.h"
#include "runtime/Trim.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

const std::string Marca = "{tabla}";

std::string ArchivoPlanoDe(const std::string& Plantilla, const std::string& Tabla) {
    if (Plantilla.find(Marca) == std::string::npos)
        return Plantilla;
    // The table's name becomes part of a path, as in the files generar writes.
    ComprobarNombreTabla(Tabla);
    // The path is written between double quotes in the control file: a name from the database
    // must not close them and add clauses of its own.
    if (Tabla.find('"') != std::string::npos)
        throw std::runtime_error("El nombre de la tabla " + Tabla +
                                 " no sirve en la ruta del archivo plano");
    std::string Resultado;
    Resultado.reserve(Plantilla.size() + Tabla.size());
    std::size_t Desde = 0;
    for (std::size_t En; (En = Plantilla.find(Marca, Desde)) != std::string::npos;
         Desde = En + Marca.size())
        Resultado.append(Plantilla, Desde, En - Desde).append(Tabla);
    return Resultado.append(Plantilla, Desde);
}

std::string LaBase(const std::string& Alias) {
    return Alias.empty() ? "la base de datos local" : "el alias " + Alias;
}

std::string ALaBase(const std::string& Alias) {
    return Alias.empty() ? "a la base de datos local" : "al alias " + Alias;
}

// Each is one line on `Errores`, for the whole run.
void Avisar(std::ostream& Errores, const std::vector<std::string>& Avisos) {
    for (const std::string& Aviso : Avisos)
        Errores << "lindqual-cli: aviso: " << Visible(Aviso) << "\n" << std::flush;
}

// The flat file as the control file names it: the loader runs from wherever the script is
// started, so a path relative to here would name another file there.
std::string PlantillaAbsoluta(const std::string& Plantilla, std::ostream& Errores) {
    if (runtime::trim(Plantilla).empty() || runtime::HostProfile::native().isAbsolute(Plantilla))
        return Plantilla;
    const std::string Absoluta = runtime::absolutePath(Plantilla);
    Avisar(Errores, {"el archivo plano " + Plantilla + " se escribe como " + Absoluta +
                     ", desde el directorio de trabajo"});
    return Absoluta;
}

// A failure of the whole run, before any table: one line, status 1.
class ErrorDeLaOrden : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure of one table, saying what was being done and where; the engine's text follows it.
class ErrorDeTabla : public std::runtime_error {
public:
    ErrorDeTabla(const std::string& Que, const std::exception& Causa)
        : std::runtime_error(Que + ": " + Causa.what()) {}
};

// The engine started and the alias reachable, or why not. Without a configuration file the
// engine runs on an empty configuration and its local database by default, which makes every
// table "not found"; the places looked at say more.
void ComprobarConfiguracion(const std::string& Alias) {
    database::Engine& Motor = database::Engine::instance();
    const database::Config& Configuracion = Motor.config();
    if (Configuracion.found()) {
        if (!Alias.empty() && !Configuracion.alias(Alias)) {
            std::string Conocidos;
            for (const auto& Otro : Configuracion.aliases())
                Conocidos += (Conocidos.empty() ? "" : ", ") + Otro.name;
            throw ErrorDeLaOrden(
                "el alias " + Alias + " no está en la configuración del motor (" +
                Configuracion.path() + "); " +
                (Conocidos.empty() ? "no tiene ningún alias" : "sus alias son " + Conocidos));
        }
        return;
    }
    std::string Lugares;
    const std::vector<std::string> Buscados = database::Config::places();
    for (std::size_t i = 0; i < Buscados.size(); ++i)
        Lugares += (i == 0 ? "" : i + 1 == Buscados.size() ? " ni en " : ", ") + Buscados[i];
    const std::string Falta = "no se encontró la configuración del motor en " + Lugares;
    if (!Alias.empty())
        throw ErrorDeLaOrden(Falta + ", así que no hay alias " + Alias);
    std::vector<std::string> Tablas;
    Motor.tableNames(Alias, false, Tablas);
    if (Tablas.empty())
        throw ErrorDeLaOrden(Falta + ", y la base de datos local por omisión, " +
                             Configuracion.localDatabase() + ", falta o no tiene tablas");
}

// The alias's connection, made once before any table, or the reason it failed. A refused
// login then fails every table with its message instead of logging on again for each: a few
// refusals in a row lock an Oracle account.
std::optional<std::string> Conectar(const std::string& Alias) {
    try {
        ComprobarConfiguracion(Alias);
        database::Engine::instance().connection(Alias);
    } catch (const ErrorDeLaOrden&) {
        throw;
    } catch (const std::exception& Error) {
        return "no se pudo conectar " + ALaBase(Alias) + ": " + Error.what();
    }
    return std::nullopt;
}

// The tables the run names, or every table of the schema.
std::vector<std::string> TablasDeLaOrden(const TOpciones& Opciones) {
    if (!Opciones.Todas)
        return Opciones.Tablas;
    const std::string& Alias = Opciones.Datos.Alias;
    const std::string Esquema = Opciones.Esquema.value_or("");
    std::vector<std::string> Tablas;
    try {
        Tablas = database::Engine::instance().connection(Alias).schemaTableNames(Esquema);
    } catch (const std::exception& Error) {
        throw ErrorDeLaOrden("no se pudieron listar las tablas de " + LaBase(Alias) + ": " +
                             Error.what());
    }
    if (Tablas.empty() && !Esquema.empty())
        throw ErrorDeLaOrden("el esquema " + Esquema + " no tiene tablas que el usuario vea en " +
                             LaBase(Alias));
    if (Tablas.empty())
        throw ErrorDeLaOrden("--todas no encontró tablas propias en " + LaBase(Alias) +
                             ": no se escribió nada");
    return Tablas;
}

// A table whose flat file does not settle a choice --detectar makes: nothing is written for it.
class ErrorSinDecidir : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The exit status of a run without failures where a table was left undecided.
constexpr int EstadoSinDecidir = 3;

// Runs `Accion` for every table, each failure one line on `Errores`; how many failed, and in
// `SinDecidir` how many of them detection could not decide. A failed connection fails every
// table with its message, without trying again.
int ParaCadaTabla(const std::vector<std::string>& Tablas, const std::optional<std::string>& Fallo,
                  std::ostream& Salida, std::ostream& Errores, bool Progreso,
                  const std::function<void(const std::string&)>& Accion, int& SinDecidir) {
    int Fallos = 0;
    for (std::size_t i = 0; i < Tablas.size(); ++i) {
        if (Progreso)
            Salida << "[" << Cantidad(i + 1) << "/" << Cantidad(Tablas.size()) << "] "
                   << Visible(Tablas[i]) << std::endl;
        try {
            if (Fallo)
                throw std::runtime_error(*Fallo);
            Accion(Tablas[i]);
        } catch (const ErrorSinDecidir& Error) {
            Errores << Visible(Tablas[i] + ": " + Error.what()) << "\n" << std::flush;
            ++SinDecidir;
        } catch (const std::exception& Error) {
            Errores << Visible(Tablas[i] + ": " + Error.what()) << "\n" << std::flush;
            ++Fallos;
        }
    }
    return Fallos;
}

// The loader's password, or why there is none.
std::optional<std::string> PasswordDelCargador(const TOpciones& Opciones, std::string& Password) {
    if (const char* Dada = std::getenv("LINDQUAL_PASSWORD")) {
        Password = Dada;
        return std::nullopt;
    }
    if (!runtime::isTerminal(runtime::StandardStream::input))
        return "falta la password del cargador: LINDQUAL_PASSWORD no está definida y no hay "
               "terminal donde preguntar";
    // A password not given stays empty, and every table reports it as the window does.
    Password = runtime::readHiddenLine("Password de " + Opciones.Datos.Usuario + "@" +
                                       Opciones.Datos.Servidor + " para el cargador: ")
                   .value_or("");
    return std::nullopt;
}

// The directory the files go to, made when asked for; a missing one is not guessed at.
std::string DirectorioDeSalida(const TOpciones& Opciones) {
    const runtime::HostProfile& Perfil = runtime::HostProfile::native();
    if (!Opciones.Directorio)
        return runtime::excludeTrailingSeparator(runtime::workingDirectory(), Perfil);
    const std::string Directorio = runtime::excludeTrailingSeparator(*Opciones.Directorio, Perfil);
    if (runtime::isDirectory(Directorio))
        return Directorio;
    if (runtime::isRegularFile(Directorio))
        throw ErrorDeLaOrden(Directorio + " no es un directorio");
    if (!Opciones.CrearDirectorio)
        throw ErrorDeLaOrden("el directorio " + Directorio +
                             " no existe (--crear-directorio lo crea)");
    for (const std::string& Nivel :
         runtime::missingDirectories(Directorio, Perfil, &runtime::isDirectory)) {
        if (!runtime::makeDirectory(Nivel))
            throw ErrorDeLaOrden("no se pudo crear el directorio " + Nivel);
    }
    return Directorio;
}

// Datos.Tabla described; a failure names the database asked.
TTablaCarga TablaDe(database::Query& Consulta, const TDatosGeneracion& Datos) {
    try {
        return DescribirTabla(Consulta, Datos.Alias, Datos.Tabla);
    } catch (const std::exception& Error) {
        throw ErrorDeTabla("no se pudieron leer las columnas en " + LaBase(Datos.Alias), Error);
    }
}

// `Leer` run on the flat file `Plano`, opened without waiting and checked as opened; a failure to
// read it names it.
template <typename TLeer> auto LeerPlano(const std::string& Plano, const TLeer& Leer) {
    try {
        runtime::InputFile Archivo(Plano);
        return Leer(TLectorPlano(
            [&](char* Destino, std::size_t Tamano) { return Archivo.read(Destino, Tamano); }));
    } catch (const runtime::ReadError& Error) {
        throw ErrorDeTabla("no se pudo leer el archivo plano " + Plano, Error);
    }
}

// What --detectar finds in the flat file of Datos.Tabla, each choice a line on `Errores` unless
// silenced: standard output holds only what a script reads.
TDeteccion Detectar(const std::vector<TColumnaCarga>& Columnas, const TOpciones& Opciones,
                    const TDatosGeneracion& Datos, std::ostream& Errores) {
    std::ostream Nada(nullptr);
    return LeerPlano(Datos.ArchivoPlano, [&](const TLectorPlano& Leer) {
        return InformarDeteccion(Leer, Datos.Tabla, Datos.ArchivoPlano, Columnas, Opciones.Carga,
                                 Datos, Opciones.Silencio ? Nada : Errores);
    });
}

// Refuses a table whose file leaves a choice undecided, naming each doubt and what settles it.
void NoSinDecidir(const TDeteccion& Deteccion, const TOpcionesCarga& Carga) {
    if (Carga.AceptarConjetura)
        return;
    std::string Texto;
    for (const TDuda& Duda : DudasPendientes(Carga.Dadas, Carga.Control.ComaDecimal, Deteccion))
        Texto += (Texto.empty() ? ": " : "; ") + TextoDuda(Duda) + "; dé " + OpcionDeDuda(Duda) +
                 ", o --aceptar-conjetura para " + Duda.Conjetura;
    if (!Texto.empty())
        throw ErrorSinDecidir("--detectar no pudo decidir y no se escribió nada" + Texto);
}

std::string QueSeHacia(TPasoEscritura Paso, const TDatosGeneracion& Datos) {
    switch (Paso) {
    case TPasoEscritura::comprobar:
        break;
    case TPasoEscritura::describir:
        return "no se pudieron leer las columnas en " + LaBase(Datos.Alias);
    case TPasoEscritura::escribirControl:
        return "no se pudo escribir " + Datos.ArchivoControl;
    case TPasoEscritura::escribirBatch:
        return "no se pudo escribir " + NombreArchivoBatch(Datos, runtime::HostProfile::native());
    }
    return "no se puede generar";
}

int Generar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores, bool Progreso) {
    const runtime::HostProfile& Perfil = runtime::HostProfile::native();
    // The choices given, which the checks see; detection fills the others for each table.
    TDatosGeneracion Base = Opciones.Datos;
    TOpcionesControl BaseControl = Opciones.Carga.Control;
    DecidirElecciones(Opciones.Carga.Dadas, nullptr, Base, BaseControl);
    Base.DirectorioBatch = DirectorioDeSalida(Opciones);
    std::optional<std::string> Fallo = Conectar(Opciones.Datos.Alias);
    if (Fallo && Opciones.Todas)
        throw ErrorDeLaOrden(*Fallo);
    TValoresSinUso SinUso(Opciones);
    if (!Fallo)
        Avisar(Errores, SinUso.AlEmpezar());
    const std::string Plantilla = PlantillaAbsoluta(Opciones.Datos.ArchivoPlano, Errores);
    const std::vector<std::string> Tablas = TablasDeLaOrden(Opciones);
    // A login the script writes without the password needs none.
    if (!Fallo && !Tablas.empty() && Opciones.Carga.Control.Login == TLoginCargador::password)
        Fallo = PasswordDelCargador(Opciones, Base.Password);

    database::Query Consulta;
    int SinDecidir = 0;
    const int Fallos = ParaCadaTabla(
        Tablas, Fallo, Salida, Errores, Progreso,
        [&](const std::string& Tabla) {
            TDatosGeneracion Datos = Base;
            Datos.Tabla = Tabla;
            Datos.ArchivoControl = NombreArchivoControl(Base.DirectorioBatch, Tabla, Perfil);
            TOpcionesControl Control = BaseControl;
            std::string Elecciones;
            try {
                Datos.ArchivoPlano = ArchivoPlanoDe(Plantilla, Tabla);
            } catch (const std::exception& Error) {
                throw ErrorDeTabla("no se puede generar", Error);
            }
            std::vector<std::string> Avisos;
            try {
                // Only a run that could be written reads its flat file.
                TCargaPreparada Carga = PrepararCarga(Consulta, Datos, Control.Login);
                if (Opciones.Carga.Detectar) {
                    const TDeteccion Deteccion =
                        Detectar(Carga.Tabla.Columnas, Opciones, Carga.Datos, Errores);
                    NoSinDecidir(Deteccion, Opciones.Carga);
                    DecidirElecciones(Opciones.Carga.Dadas, &Deteccion, Carga.Datos, Control);
                }
                EscribirCarga(Carga, Control);
                SinUso.Anotar(Carga.Tabla);
                // The treatments are decided again only for a summary that shows them.
                if (Opciones.Json)
                    Elecciones = JsonElecciones(FormaRegistros(Carga.Datos, Control),
                                                Tratamientos(Carga.Tabla, Carga.Datos, Control));
                if (const auto Aviso = AvisoTerminadorBlanco(Carga.Datos))
                    Avisos.push_back(*Aviso);
            } catch (const ErrorDePaso& Error) {
                throw ErrorDeTabla(QueSeHacia(Error.Paso(), Datos), Error);
            }
            if (const auto Aviso = AvisoColumnasOmitidas(Consulta.omittedFields()))
                Avisos.push_back(*Aviso);
            // It may be made before the load; the loader will look for it there.
            if (!runtime::exists(Datos.ArchivoPlano))
                Avisos.push_back("aviso: el archivo plano " + Datos.ArchivoPlano +
                                 " no existe (todavía)");
            for (const std::string& Aviso : Avisos)
                Errores << Visible(Tabla + ": " + Aviso) << "\n" << std::flush;
            if (Opciones.Json)
                Salida << TObjetoJson()
                              .Texto("tabla", Tabla)
                              .Crudo("elecciones", Elecciones)
                              .Crudo("archivos", "[" + CadenaJson(Datos.ArchivoControl) + "," +
                                                     CadenaJson(NombreArchivoBatch(Datos, Perfil)) +
                                                     "]")
                              .Cerrado()
                       << "\n"
                       << std::flush;
            else if (!Opciones.Silencio)
                Salida << Datos.ArchivoControl << "\n"
                       << NombreArchivoBatch(Datos, Perfil) << "\n"
                       << std::flush;
        },
        SinDecidir);
    Avisar(Errores, SinUso.AlTerminar());
    if (Progreso && Fallos == 0 && SinDecidir == 0)
        Salida << "Archivos generados" << std::endl;
    return Fallos > 0 ? 1 : SinDecidir > 0 ? EstadoSinDecidir : 0;
}

// The control file of --control, read; any failure ends the run.
TControlLeido LeerControl(const std::string& Ruta) {
    std::optional<std::string> Texto;
    try {
        Texto = runtime::readRegularFile(Ruta, LongitudMaximaLinea);
    } catch (const runtime::ReadError& Error) {
        throw ErrorDeLaOrden("no se pudo leer el archivo de control " + Ruta + ": " + Error.what());
    }
    if (!Texto)
        throw ErrorDeLaOrden("no existe el archivo de control " + Ruta);
    try {
        return LeerArchivoControl(*Texto);
    } catch (const std::runtime_error& Error) {
        throw ErrorDeLaOrden("el archivo de control " + Ruta + ", " + Error.what());
    }
}

int Comprobar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores) {
    bool Hallado = false;
    bool Dudas = false;
    int SinDecidir = 0;
    const std::optional<TControlLeido> DelControl =
        Opciones.Control ? std::optional(LeerControl(*Opciones.Control)) : std::nullopt;
    std::vector<std::string> Tablas = Opciones.Tablas;
    if (Tablas.empty() && DelControl)
        Tablas.push_back(DelControl->Tabla);

    const std::optional<std::string> Fallo = Conectar(Opciones.Datos.Alias);
    TValoresSinUso SinUso(Opciones);
    if (!Fallo)
        Avisar(Errores, SinUso.AlEmpezar());
    database::Query Consulta;
    const int Fallos = ParaCadaTabla(
        Tablas, Fallo, Salida, Errores, false,
        [&](const std::string& Tabla) {
            TDatosGeneracion Datos = Opciones.Datos;
            Datos.Tabla = Tabla;
            try {
                Datos.ArchivoPlano = DelControl && Opciones.Datos.ArchivoPlano.empty()
                                         ? DelControl->ArchivoPlano
                                         : ArchivoPlanoDe(Opciones.Datos.ArchivoPlano, Tabla);
                if (runtime::trim(Datos.ArchivoPlano).empty())
                    throw std::runtime_error("Archivo Plano Inválido");
            } catch (const std::exception& Error) {
                throw ErrorDeTabla("no se puede comprobar", Error);
            }
            const TTablaCarga Descrita = TablaDe(Consulta, Datos);
            SinUso.Anotar(Descrita);
            TFormaRegistros Forma;
            std::vector<TTratamiento> Columnas;
            std::optional<TDeteccion> Deteccion;
            if (DelControl) {
                try {
                    Columnas = TratamientosDeControl(*DelControl, Descrita);
                } catch (const std::runtime_error& Error) {
                    throw ErrorDeTabla("el archivo de control " + *Opciones.Control +
                                           " no casa con la tabla",
                                       Error);
                }
                Forma = FormaDeControl(*DelControl);
            } else {
                if (Opciones.Carga.Detectar)
                    Deteccion = Detectar(Descrita.Columnas, Opciones, Datos, Errores);
                TOpcionesControl Control = Opciones.Carga.Control;
                DecidirElecciones(Opciones.Carga.Dadas, Deteccion ? &*Deteccion : nullptr, Datos,
                                  Control);
                Forma = FormaRegistros(Datos, Control);
                Columnas = Tratamientos(Descrita, Datos, Control);
            }
            const char* NlsLang = std::getenv("NLS_LANG");
            const TLecturaPlano Lectura{Forma, TSesionCargador::DeNlsLang(NlsLang ? NlsLang : ""),
                                        Opciones.Lineas};
            TInformeComprobacion Informe(Tabla, Salida, Opciones.Json);
            const TResumenPlano Resumen =
                LeerPlano(Datos.ArchivoPlano, [&](const TLectorPlano& Leer) {
                    return ComprobarPlano(Leer, Columnas, Lectura,
                                          [&](const THallazgo& h) { Informe.Hallazgo(h); });
                });
            Informe.Final(Resumen, Datos.ArchivoPlano, JsonElecciones(Lectura.Forma, Columnas));
            Hallado = Hallado || !Resumen.TodoCarga();
            // The check reads by the best guesses; what they are is left to be given.
            Dudas = Dudas || (Deteccion && !Opciones.Carga.AceptarConjetura &&
                              !DudasPendientes(Opciones.Carga.Dadas,
                                               Opciones.Carga.Control.ComaDecimal, *Deteccion)
                                   .empty());
        },
        SinDecidir);
    Avisar(Errores, SinUso.AlTerminar());
    return Fallos > 0 || Hallado ? 1 : Dudas ? EstadoSinDecidir : 0;
}

// A failure of the whole run is one line naming the program.
int ComoOrden(std::ostream& Errores, const std::function<int()>& Orden) {
    try {
        return Orden();
    } catch (const ErrorDeLaOrden& Error) {
        Errores << "lindqual-cli: " << Visible(Error.what()) << "\n";
        return 1;
    }
}

} // namespace

int OrdenGenerar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores,
                 bool Progreso) {
    return ComoOrden(Errores, [&] { return Generar(Opciones, Salida, Errores, Progreso); });
}

int OrdenComprobar(const TOpciones& Opciones, std::ostream& Salida, std::ostream& Errores) {
    return ComoOrden(Errores, [&] { return Comprobar(Opciones, Salida, Errores); });
}
