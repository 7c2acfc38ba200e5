#include "cli/Opciones.h"

#include "flatfile/Caracteres.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>
#include <utility>

namespace {

// The window's start values: what an option not given leaves, as the help says.
const TDatosGeneracion Inicio;

// The command line's values of a table of choices, in its order.
template <typename TEleccion, std::size_t N>
std::vector<std::string> ValoresDe(const TEleccion (&Elecciones)[N]) {
    std::vector<std::string> Valores;
    for (const TEleccion& Eleccion : Elecciones)
        Valores.push_back(Eleccion.Opcion);
    return Valores;
}

// The terminators and the loaders in the order of the window's choices.
const std::vector<std::string> NombresTerminador = [] {
    std::vector<std::string> Nombres = ValoresDe(Terminadores);
    for (const std::string& Nombre : ValoresDe(TerminadoresDeLaOrden))
        Nombres.push_back(Nombre);
    return Nombres;
}();

const std::vector<std::string> NombresEjecutable(std::begin(Ejecutables), std::end(Ejecutables));

std::string Lista(const std::vector<std::string>& Valores) {
    std::string Texto;
    for (const std::string& Valor : Valores)
        Texto += (Texto.empty() ? "" : "|") + Valor;
    return Texto;
}

int Indice(const std::vector<std::string>& Valores, const std::string& Valor,
           const std::string& Opcion) {
    const auto Encontrado = std::find(Valores.begin(), Valores.end(), Valor);
    if (Encontrado == Valores.end())
        throw ErrorDeUso("el valor " + Valor + " no sirve para " + Opcion + " (" + Lista(Valores) +
                         ")");
    return static_cast<int>(Encontrado - Valores.begin());
}

// A count given as digits alone, `Minimo` at least.
std::uintmax_t Numero(const std::string& Valor, const std::string& Opcion, std::uintmax_t Minimo) {
    std::uintmax_t N = 0;
    constexpr std::uintmax_t Maximo = std::numeric_limits<std::uintmax_t>::max();
    bool Valido = !Valor.empty();
    for (const char c : Valor) {
        Valido = Valido && EsDigito(c) && N <= (Maximo - static_cast<std::uintmax_t>(c - '0')) / 10;
        if (Valido)
            N = N * 10 + static_cast<std::uintmax_t>(c - '0');
    }
    if (!Valido || N < Minimo)
        throw ErrorDeUso(Opcion + " necesita un número" +
                         (Minimo > 0 ? " desde " + std::to_string(Minimo) : std::string()) +
                         ", no " + Valor);
    return N;
}

std::size_t Cuenta(const std::string& Valor, const std::string& Opcion, std::size_t Minimo) {
    return static_cast<std::size_t>(
        std::min<std::uintmax_t>(Numero(Valor, Opcion, Minimo), SIZE_MAX));
}

std::string NoVacio(const std::string& Opcion, const std::string& Valor) {
    if (Valor.empty())
        throw ErrorDeUso(Opcion + " no puede ir vacío");
    return Valor;
}

// A value that names a file or a directory. "-" is none: read as standard input or output by
// habit, it would be taken as a file of that name.
std::string Ruta(const std::string& Opcion, const std::string& Valor) {
    if (Valor == "-")
        throw ErrorDeUso(Opcion + " necesita una ruta, no - (un archivo llamado así va como ./-)");
    return Valor;
}

std::vector<TOpcion> OpcionesDeLasTablas() {
    return {
        {"--alias", "NOMBRE", true, true,
         "alias del motor de base de datos (por omisión ninguno: la base de datos local)",
         [](TOpciones& o, const std::string& v) { o.Datos.Alias = v; }},
        {"--tabla", "NOMBRE", true, true,
         "una tabla; se puede repetir (las tablas pueden ir también tras --)",
         [](TOpciones& o, const std::string& v) { o.Tablas.push_back(v); }, true},
        {"--todas", "", true, false,
         "todas las tablas propias del usuario conectado (en la base de datos local, todas salvo "
         "las sqlite_)",
         [](TOpciones& o, const std::string&) { o.Todas = true; }},
        {"--esquema", "NOMBRE", true, false,
         "con --todas, las tablas de otro dueño de Oracle, como DUEÑO.TABLA (el nombre como lo "
         "escribe el diccionario, de ordinario en mayúsculas)",
         [](TOpciones& o, const std::string& v) { o.Esquema = NoVacio("--esquema", v); }},
        {"--usuario-bd", "NOMBRE", true, true,
         "el usuario para leer las columnas de un alias de Oracle (por omisión el USER NAME del "
         "alias)",
         [](TOpciones& o, const std::string& v) { o.UsuarioBd = v; }},
    };
}

std::vector<TOpcion> OpcionesDelArchivoPlano() {
    return {
        {"--archivo-plano", "RUTA", true, true,
         "el archivo plano; {tabla} se cambia por el nombre de cada tabla",
         [](TOpciones& o, const std::string& v) {
             o.Datos.ArchivoPlano = Ruta("--archivo-plano", v);
         }},
        {"--terminador", Lista(NombresTerminador), true, true,
         "el terminador de campo (por omisión " +
             NombresTerminador[static_cast<std::size_t>(Inicio.Terminador)] + ")",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Dadas.Terminador = Indice(NombresTerminador, v, "--terminador");
         }},
        {"--sin-comillas", "", true, true,
         "los campos no van entre comillas (por omisión pueden ir)",
         [](TOpciones& o, const std::string&) { o.Carga.Dadas.IncluirOptionally = false; }},
        {"--formato-fecha", "MASCARA", true, true,
         "la máscara de las columnas de fecha (por omisión \"" + Inicio.FormatoFecha +
             "\"); comprobar sabe de DD, MM, YY, YYYY, MON, HH24, MI, SS y separadores",
         [](TOpciones& o, const std::string& v) { o.Carga.Dadas.FormatoFecha = v; }},
        {"--control", "RUTA", false, true,
         "lee el archivo plano como lo dice este archivo de control, que escribió generar (o una "
         "edición suya con las mismas cláusulas); la tabla y el archivo plano son los suyos si no "
         "se dan",
         [](TOpciones& o, const std::string& v) { o.Control = NoVacio("--control", v); }},
        {"--lineas", "N|todas", true, true,
         "lee solo las N primeras líneas del archivo plano, o todas (comprobar: por omisión "
         "todo el archivo; --detectar, con las dos órdenes: por omisión las " +
             std::to_string(*TOpcionesCarga{}.LineasDeteccion) +
             " primeras; generar no lee el archivo sin --detectar)",
         [](TOpciones& o, const std::string& v) {
             o.Lineas = v == "todas" ? std::nullopt : std::optional(Numero(v, "--lineas", 1));
         }},
    };
}

std::vector<TOpcion> OpcionesDelCargador() {
    return {
        {"--directorio", "DIR", true, false,
         "donde se escriben los dos archivos, que ha de existir (por omisión el directorio de "
         "trabajo)",
         [](TOpciones& o, const std::string& v) {
             o.Directorio = Ruta("--directorio", NoVacio("--directorio", v));
         }},
        {"--crear-directorio", "", true, false, "crea el directorio de --directorio si no existe",
         [](TOpciones& o, const std::string&) { o.CrearDirectorio = true; }},
        {"--ejecutable", Lista(NombresEjecutable), true, false,
         "el cargador (por omisión " + Inicio.Ejecutable + ")",
         [](TOpciones& o, const std::string& v) {
             o.Datos.Ejecutable = NombresEjecutable[static_cast<std::size_t>(
                 Indice(NombresEjecutable, v, "--ejecutable"))];
         }},
        {"--servidor", "NOMBRE", true, false,
         "el servidor de Oracle del cargador (por omisión " + Inicio.Servidor + ")",
         [](TOpciones& o, const std::string& v) { o.Datos.Servidor = v; }},
        {"--usuario", "NOMBRE", true, false, "el usuario del cargador (sin omisión)",
         [](TOpciones& o, const std::string& v) { o.Datos.Usuario = v; }},
        {"--silencio", "", true, true,
         "no escribe la ruta de cada archivo escrito en la salida estándar ni, con --detectar, "
         "las elecciones en la de errores",
         [](TOpciones& o, const std::string&) { o.Silencio = true; }},
        {"--json", "", true, true,
         "la salida estándar en JSON, un objeto por línea: uno por hallazgo y uno de resumen por "
         "tabla (las elecciones, las cuentas, los archivos escritos)",
         [](TOpciones& o, const std::string&) { o.Json = true; }},
    };
}

const TOpcionesControl InicioControl;

const std::vector<std::string> NombresMetodo = ValoresDe(Metodos);

// What the control file and the script get beyond the window's inputs. comprobar takes those
// that change how the loader reads the file.
std::vector<TOpcion> OpcionesDeCarga() {
    return {
        {"--cabecera", "", true, true,
         "la primera línea del archivo plano nombra las columnas: el cargador la salta",
         [](TOpciones& o, const std::string&) { o.Carga.Dadas.Saltar = 1; }},
        {"--saltar", "N", true, true, "el cargador salta las N primeras líneas",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Dadas.Saltar = Cuenta(v, "--saltar", 0);
         }},
        {"--trailing-nullcols", "", true, true,
         "las columnas que faltan al final de un registro se cargan vacías",
         [](TOpciones& o, const std::string&) { o.Carga.Control.TrailingNullcols = true; }},
        {"--metodo", Lista(NombresMetodo), true, false,
         "cómo entran las filas en la tabla (por omisión " +
             NombresMetodo[static_cast<std::size_t>(InicioControl.Metodo)] + ")",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.Metodo =
                 static_cast<TMetodoCarga>(Indice(NombresMetodo, v, "--metodo"));
         }},
        {"--juego-caracteres", "NOMBRE", true, true,
         "el juego de caracteres del archivo plano, como Oracle lo nombra (AL32UTF8, "
         "WE8ISO8859P1, ...)",
         [](TOpciones& o, const std::string& v) { o.Carga.Dadas.JuegoCaracteres = v; }},
        {"--fin-de-registro", "lf|crlf", true, true,
         "cómo acaba cada registro; crlf para un archivo de Windows cargado en Unix (por omisión "
         "el del cargador)",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Dadas.FinDeRegistroCrLf = Indice({"lf", "crlf"}, v, "--fin-de-registro") == 1;
         }},
        {"--formato-fecha-columna", "COLUMNA=MASCARA", true, true,
         "la máscara de una columna de fecha en lugar de la común, la columna como la nombra la "
         "base de datos; se puede repetir",
         [](TOpciones& o, const std::string& v) {
             const std::size_t Igual = v.find('=');
             if (Igual == std::string::npos || Igual == 0)
                 throw ErrorDeUso("--formato-fecha-columna necesita COLUMNA=MASCARA, no " + v);
             if (!o.Carga.Dadas.FormatosColumna.emplace(v.substr(0, Igual), v.substr(Igual + 1))
                      .second)
                 throw ErrorDeUso("--formato-fecha-columna se dio dos veces para " +
                                  v.substr(0, Igual));
         },
         true},
        {"--formato-timestamp", "MASCARA", true, true,
         "las columnas TIMESTAMP de Oracle se cargan como TIMESTAMP con esta máscara",
         [](TOpciones& o, const std::string& v) { o.Carga.Dadas.FormatoTimestamp = v; }},
        {"--coma-decimal", "", true, true,
         "las columnas numéricas llevan coma decimal (y quizá puntos de millar)",
         [](TOpciones& o, const std::string&) { o.Carga.Control.ComaDecimal = true; }},
        {"--longitud-lob", "N", true, true,
         "los valores de las columnas CLOB y NCLOB llegan a N bytes (por omisión 255)",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.LongitudLob = Cuenta(v, "--longitud-lob", 1);
         }},
        {"--errores", "N", true, false,
         "cuántos registros rechazados acepta el cargador (por omisión " +
             std::to_string(InicioControl.Errores) + ")",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.Errores = Cuenta(v, "--errores", 0);
         }},
        {"--archivo-malo", "RUTA", true, false, "donde el cargador deja los registros rechazados",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.ArchivoMalo = Ruta("--archivo-malo", v);
         }},
        {"--archivo-descartes", "RUTA", true, false,
         "donde el cargador deja los registros descartados",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.ArchivoDescartes = Ruta("--archivo-descartes", v);
         }},
        {"--pedir-password", "", true, false,
         "el guion no lleva password: el cargador la pide al empezar (sin LINDQUAL_PASSWORD)",
         [](TOpciones& o, const std::string&) { o.Carga.Control.Login = TLoginCargador::pedir; }},
        {"--cartera", "", true, false,
         "el guion entra como /@SERVIDOR, con la cartera de passwords de Oracle (sin usuario ni "
         "LINDQUAL_PASSWORD)",
         [](TOpciones& o, const std::string&) { o.Carga.Control.Login = TLoginCargador::cartera; }},
        {"--detectar", "", true, true,
         "lee antes el archivo plano (véase --lineas) y elige por él lo que no se dio: "
         "terminador, cabecera, fin de registro, juego de caracteres, máscaras de fecha, coma "
         "decimal, registros cortos, comentarios antes de los registros; cada elección es una "
         "línea en la salida de errores, y lo que el archivo no decide no se escribe (estado 3); "
         "comprobar elige igual y comprueba con ello",
         [](TOpciones& o, const std::string&) { o.Carga.Detectar = true; }},
        {"--aceptar-conjetura", "", true, true,
         "con --detectar, donde el archivo no decide (día o mes primero, coma de millar o "
         "decimal, cabecera o registro) se toma lo más probable en lugar de no escribir la tabla",
         [](TOpciones& o, const std::string&) { o.Carga.AceptarConjetura = true; }},
    };
}

// Options that cannot be given together.
void ComprobarJuntas(const std::set<std::string>& Vistas) {
    static const std::pair<const char*, const char*> Excluyentes[] = {
        {"--cabecera", "--saltar"}, {"--pedir-password", "--cartera"}};
    for (const auto& [Una, Otra] : Excluyentes) {
        if (Vistas.count(Una) && Vistas.count(Otra))
            throw ErrorDeUso(std::string(Una) + " y " + Otra + " no van juntas");
    }
}

const char* NombreOrden(TOrden Orden) {
    return Orden == TOrden::generar ? "generar" : "comprobar";
}

bool SirveCon(const TOpcion& Opcion, TOrden Orden) {
    return Orden == TOrden::generar ? Opcion.Generar : Opcion.Comprobar;
}

const TOpcion& Buscar(const std::string& Nombre, TOrden Orden) {
    for (const TOpcion& Opcion : TablaDeOpciones()) {
        if (Nombre == Opcion.Nombre) {
            if (!SirveCon(Opcion, Orden))
                throw ErrorDeUso(Nombre + " no sirve con " + NombreOrden(Orden));
            return Opcion;
        }
    }
    throw ErrorDeUso("opción desconocida: " + Nombre);
}

bool EsAyuda(const std::string& Argumento) {
    return Argumento == "--help" || Argumento == "-h" || Argumento == "--ayuda";
}

bool EsOpcion(const std::string& Argumento) {
    return Argumento.size() > 1 && Argumento[0] == '-';
}

} // namespace

// Every option, group by group in the order the help lists them; a new group is one more entry.
const std::vector<TOpcion>& TablaDeOpciones() {
    static const std::vector<TOpcion> Todas = [] {
        std::vector<TOpcion> Unidas;
        for (auto Grupo :
             {OpcionesDeLasTablas, OpcionesDelArchivoPlano, OpcionesDelCargador, OpcionesDeCarga}) {
            std::vector<TOpcion> Del = Grupo();
            Unidas.insert(Unidas.end(), Del.begin(), Del.end());
        }
        return Unidas;
    }();
    return Todas;
}

TOpciones LeerOpciones(const std::vector<std::string>& Argumentos) {
    TOpciones Resultado;
    if (Argumentos.empty())
        throw ErrorDeUso("falta la orden: generar o comprobar");
    if (EsAyuda(Argumentos[0]))
        return Resultado;
    if (Argumentos[0] == "--version") {
        Resultado.Orden = TOrden::version;
        return Resultado;
    }
    if (Argumentos[0] == "generar")
        Resultado.Orden = TOrden::generar;
    else if (Argumentos[0] == "comprobar")
        Resultado.Orden = TOrden::comprobar;
    else
        throw ErrorDeUso("orden desconocida: " + Argumentos[0]);

    // The options seen, for the rules of the command line itself.
    std::set<std::string> Vistas;
    std::size_t i = 1;
    for (; i < Argumentos.size() && Argumentos[i] != "--"; ++i) {
        const std::string& Argumento = Argumentos[i];
        if (EsAyuda(Argumento)) {
            Resultado.AyudaDe = Resultado.Orden;
            Resultado.Orden = TOrden::ayuda;
            return Resultado;
        }
        if (Argumento == "--version") {
            Resultado.Orden = TOrden::version;
            return Resultado;
        }
        if (!EsOpcion(Argumento))
            throw ErrorDeUso("argumento de más: " + Argumento +
                             " (las tablas van con --tabla o tras --)");
        const std::size_t Igual = Argumento.find('=');
        const std::string Nombre = Argumento.substr(0, Igual);
        const TOpcion& Opcion = Buscar(Nombre, Resultado.Orden);
        if (!Opcion.Repetible && Vistas.count(Nombre))
            throw ErrorDeUso(Nombre + " se dio más de una vez");
        Vistas.insert(Nombre);
        std::string Valor;
        if (Opcion.Valor.empty()) {
            if (Igual != std::string::npos)
                throw ErrorDeUso(Nombre + " no lleva valor");
        } else if (Igual != std::string::npos) {
            Valor = Argumento.substr(Igual + 1);
        } else if (i + 1 < Argumentos.size() && !EsOpcion(Argumentos[i + 1])) {
            Valor = Argumentos[++i];
        } else if (i + 1 < Argumentos.size()) {
            // A forgotten value must not turn the next option into a name.
            throw ErrorDeUso(Nombre + " necesita un valor (" + Opcion.Valor + "), no " +
                             Argumentos[i + 1] + "; un valor que empieza por - va como " + Nombre +
                             "=VALOR");
        } else {
            throw ErrorDeUso(Nombre + " necesita un valor (" + Opcion.Valor + ")");
        }
        Opcion.Aplicar(Resultado, Valor);
    }
    if (i < Argumentos.size())
        Resultado.Tablas.insert(Resultado.Tablas.end(), Argumentos.begin() + i + 1,
                                Argumentos.end());

    if (Resultado.Todas && !Resultado.Tablas.empty())
        throw ErrorDeUso("--tabla y --todas no van juntas");
    if (Resultado.Esquema && !Resultado.Todas)
        throw ErrorDeUso("--esquema va con --todas");
    if (Resultado.CrearDirectorio && !Resultado.Directorio)
        throw ErrorDeUso("--crear-directorio va con --directorio");
    ComprobarJuntas(Vistas);
    // generar reads the flat file only to detect.
    if (Resultado.Orden == TOrden::generar && Vistas.count("--lineas") && !Resultado.Carga.Detectar)
        throw ErrorDeUso("--lineas no sirve con generar");
    if (Vistas.count("--lineas"))
        Resultado.Carga.LineasDeteccion = Resultado.Lineas;
    if (Resultado.Carga.AceptarConjetura && !Resultado.Carga.Detectar)
        throw ErrorDeUso("--aceptar-conjetura va con --detectar");
    const TOpcionesCarga& Carga = Resultado.Carga;
    if (Resultado.Control &&
        (Carga.Dadas.Alguna() || Carga.Detectar || Carga.Control.TrailingNullcols ||
         Carga.Control.ComaDecimal || Carga.Control.LongitudLob > 0))
        throw ErrorDeUso("--control no va con las opciones que dicen cómo leer el archivo "
                         "plano: las da el archivo de control");
    if (!Resultado.Todas && Resultado.Tablas.empty() && !Resultado.Control)
        throw ErrorDeUso(Resultado.Orden == TOrden::generar ? "falta --tabla o --todas"
                                                            : "falta --tabla");
    return Resultado;
}

std::string TextoAyuda(std::optional<TOrden> Orden) {
    std::string Texto = "Uso: ";
    for (const TOrden Una : {TOrden::generar, TOrden::comprobar}) {
        if (!Orden || Orden == Una)
            Texto += std::string(Texto.size() > 5 ? "     " : "") + "lindqual-cli " +
                     NombreOrden(Una) + " OPCIONES [--] [TABLA...]\n";
    }
    Texto += "     lindqual-cli [ORDEN] --help | --version\n\n";
    if (!Orden || Orden == TOrden::generar)
        Texto += "generar escribe <DIR>/<Tabla>.ctl y el guion del cargador de cada tabla, y la "
                 "ruta de cada archivo escrito, una por línea, en la salida estándar. La ruta del "
                 "archivo plano se escribe absoluta, resuelta desde el directorio de trabajo; el "
                 "guion nombra su archivo de control y su registro sin ruta, así que se ejecuta "
                 "desde <DIR> (cd <DIR> && ./<Tabla>.sh; en Windows, cd /d <DIR> y <Tabla>.bat). "
                 "Un valor dado que no sirve de nada en la ejecución se avisa en la salida de "
                 "errores.\n";
    if (!Orden || Orden == TOrden::comprobar)
        Texto += "comprobar es el ensayo de la carga: lee el archivo plano entero (o sus --lineas "
                 "primeras) como lo leería el cargador con el archivo de control que generar "
                 "escribiría con las mismas opciones (o con el de --control), y dice de cada "
                 "registro que rechazaría la línea, la columna y el motivo con las palabras del "
                 "cargador; muestra unos pocos de cada clase, cuenta el resto y acaba con los "
                 "registros leídos, saltados, que se cargarían y que se rechazarían; no cambia "
                 "ningún archivo. La sesión del cargador (nombres de los meses, carácter "
                 "decimal) es la de NLS_LANG.\n";
    Texto += "La password del cargador se toma de LINDQUAL_PASSWORD o se pide en la terminal "
             "(con --pedir-password o --cartera no hace falta); la de un alias de Oracle, de "
             "LINDQUAL_PASSWORD_BD o se pide en la terminal, una vez "
             "por alias. Un usuario rechazado no se vuelve a intentar.\n\n"
             "Opciones:\n";
    for (const TOpcion& Opcion : TablaDeOpciones()) {
        if (Orden && !SirveCon(Opcion, *Orden))
            continue;
        std::string Linea = std::string("  ") + Opcion.Nombre;
        if (!Opcion.Valor.empty())
            Linea += " " + Opcion.Valor;
        Texto += Linea + "\n      " + Opcion.Descripcion;
        if (!Orden && !(Opcion.Generar && Opcion.Comprobar))
            Texto += Opcion.Generar ? " [generar]" : " [comprobar]";
        Texto += "\n";
    }
    Texto += "  --\n      fin de las opciones: lo que sigue son tablas\n"
             "  --help\n      esta ayuda (tras una orden, la de esa orden)\n"
             "  --version\n      la versión del programa\n\n"
             "Un valor que empieza por - se da como --opción=VALOR.\n"
             "En Windows, la salida a una consola muestra sus acentos; redirigida a un archivo o "
             "a otro programa (more, find, for /f), sale en la página de códigos de la consola "
             "(la OEM, 850 en un Windows en español, salvo que chcp la cambie), la que esos "
             "programas leen, como la de las órdenes de cmd.\n\n"
             "Estado de salida: 0 todo escrito (o, con comprobar, todo registro se cargaría), 1 "
             "alguna tabla falló (o algún registro no se cargaría), 2 uso incorrecto, 3 "
             "--detectar no pudo decidir algo de alguna tabla (nombra la columna y las líneas) y, "
             "con generar, no escribió esa tabla; una opción que lo decida, o "
             "--aceptar-conjetura, lo resuelve.\n";
    return Texto;
}

std::string TextoVersion() {
    return std::string("lindqual-cli ") + LINDQUAL_VERSION + "\n";
}
