#include "cli/Opciones.h"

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
const std::vector<std::string> NombresTerminador = ValoresDe(Terminadores);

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
        Valido = Valido && c >= '0' && c <= '9' &&
                 N <= (Maximo - static_cast<std::uintmax_t>(c - '0')) / 10;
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
         [](TOpciones& o, const std::string& v) { o.Datos.ArchivoPlano = v; }},
        {"--terminador", Lista(NombresTerminador), true, true,
         "el terminador de campo (por omisión " +
             NombresTerminador[static_cast<std::size_t>(Inicio.Terminador)] + ")",
         [](TOpciones& o, const std::string& v) {
             o.Datos.Terminador = Indice(NombresTerminador, v, "--terminador");
         }},
        {"--sin-comillas", "", true, true,
         "los campos no van entre comillas (por omisión pueden ir)",
         [](TOpciones& o, const std::string&) { o.Datos.IncluirOptionally = false; }},
        {"--formato-fecha", "MASCARA", true, true,
         "la máscara de las columnas de fecha (por omisión \"" + Inicio.FormatoFecha +
             "\"); comprobar sabe de DD, MM, YY, YYYY, MON, HH24, MI, SS y separadores",
         [](TOpciones& o, const std::string& v) { o.Datos.FormatoFecha = v; }},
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
         [](TOpciones& o, const std::string& v) { o.Directorio = NoVacio("--directorio", v); }},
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
        {"--silencio", "", true, false,
         "no escribe la ruta de cada archivo escrito en la salida estándar",
         [](TOpciones& o, const std::string&) { o.Silencio = true; }},
    };
}

const TOpcionesControl InicioControl;

const std::vector<std::string> NombresMetodo = ValoresDe(Metodos);

// What the control file and the script get beyond the window's inputs: generar's, but for
// --detectar, which comprobar reports without writing.
std::vector<TOpcion> OpcionesDeCarga() {
    return {
        {"--cabecera", "", true, false,
         "la primera línea del archivo plano nombra las columnas: el cargador la salta",
         [](TOpciones& o, const std::string&) { o.Carga.Control.Saltar = 1; }},
        {"--saltar", "N", true, false, "el cargador salta las N primeras líneas",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.Saltar = Cuenta(v, "--saltar", 0);
         }},
        {"--trailing-nullcols", "", true, false,
         "las columnas que faltan al final de un registro se cargan vacías",
         [](TOpciones& o, const std::string&) { o.Carga.Control.TrailingNullcols = true; }},
        {"--metodo", Lista(NombresMetodo), true, false,
         "cómo entran las filas en la tabla (por omisión " +
             NombresMetodo[static_cast<std::size_t>(InicioControl.Metodo)] + ")",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.Metodo =
                 static_cast<TMetodoCarga>(Indice(NombresMetodo, v, "--metodo"));
         }},
        {"--juego-caracteres", "NOMBRE", true, false,
         "el juego de caracteres del archivo plano, como Oracle lo nombra (AL32UTF8, "
         "WE8ISO8859P1, ...)",
         [](TOpciones& o, const std::string& v) { o.Carga.Control.JuegoCaracteres = v; }},
        {"--fin-de-registro", "lf|crlf", true, false,
         "cómo acaba cada registro; crlf para un archivo de Windows cargado en Unix (por omisión "
         "el del cargador)",
         [](TOpciones& o, const std::string& v) {
             o.Carga.Control.FinDeRegistroCrLf =
                 Indice({"lf", "crlf"}, v, "--fin-de-registro") == 1;
         }},
        {"--formato-fecha-columna", "COLUMNA=MASCARA", true, false,
         "la máscara de una columna de fecha en lugar de la común, la columna como la nombra la "
         "base de datos; se puede repetir",
         [](TOpciones& o, const std::string& v) {
             const std::size_t Igual = v.find('=');
             if (Igual == std::string::npos || Igual == 0)
                 throw ErrorDeUso("--formato-fecha-columna necesita COLUMNA=MASCARA, no " + v);
             if (!o.Carga.Control.FormatosColumna.emplace(v.substr(0, Igual), v.substr(Igual + 1))
                      .second)
                 throw ErrorDeUso("--formato-fecha-columna se dio dos veces para " +
                                  v.substr(0, Igual));
         },
         true},
        {"--formato-timestamp", "MASCARA", true, false,
         "las columnas TIMESTAMP de Oracle se cargan como TIMESTAMP con esta máscara",
         [](TOpciones& o, const std::string& v) { o.Carga.Control.FormatoTimestamp = v; }},
        {"--coma-decimal", "", true, false,
         "las columnas numéricas llevan coma decimal (y quizá puntos de millar)",
         [](TOpciones& o, const std::string&) { o.Carga.Control.ComaDecimal = true; }},
        {"--longitud-lob", "N", true, false,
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
         [](TOpciones& o, const std::string& v) { o.Carga.Control.ArchivoMalo = v; }},
        {"--archivo-descartes", "RUTA", true, false,
         "donde el cargador deja los registros descartados",
         [](TOpciones& o, const std::string& v) { o.Carga.Control.ArchivoDescartes = v; }},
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
         "decimal, registros cortos; cada elección es una línea en la salida estándar; "
         "comprobar dice lo mismo sin escribir nada",
         [](TOpciones& o, const std::string&) { o.Carga.Detectar = true; }},
    };
}

// Options that cannot be given together.
void ComprobarJuntas(const std::set<std::string>& Dadas) {
    static const std::pair<const char*, const char*> Excluyentes[] = {
        {"--cabecera", "--saltar"}, {"--pedir-password", "--cartera"}};
    for (const auto& [Una, Otra] : Excluyentes) {
        if (Dadas.count(Una) && Dadas.count(Otra))
            throw ErrorDeUso(std::string(Una) + " y " + Otra + " no van juntas");
    }
}

// Every option, group by group in the order the help lists them; a new group is one more entry.
const std::vector<TOpcion>& Opciones() {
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

const char* NombreOrden(TOrden Orden) {
    return Orden == TOrden::generar ? "generar" : "comprobar";
}

bool SirveCon(const TOpcion& Opcion, TOrden Orden) {
    return Orden == TOrden::generar ? Opcion.Generar : Opcion.Comprobar;
}

const TOpcion& Buscar(const std::string& Nombre, TOrden Orden) {
    for (const TOpcion& Opcion : Opciones()) {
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

    std::set<std::string>& Dadas = Resultado.Carga.Dadas;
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
        if (!Opcion.Repetible && Dadas.count(Nombre))
            throw ErrorDeUso(Nombre + " se dio más de una vez");
        Dadas.insert(Nombre);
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
    ComprobarJuntas(Dadas);
    // generar reads the flat file only to detect.
    if (Resultado.Orden == TOrden::generar && Dadas.count("--lineas") && !Resultado.Carga.Detectar)
        throw ErrorDeUso("--lineas no sirve con generar");
    if (Dadas.count("--lineas"))
        Resultado.Carga.LineasDeteccion = Resultado.Lineas;
    if (!Resultado.Todas && Resultado.Tablas.empty())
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
                 "ruta de cada archivo escrito, una por línea, en la salida estándar.\n";
    if (!Orden || Orden == TOrden::comprobar)
        Texto += "comprobar lee el archivo plano entero (o sus --lineas primeras) y avisa de lo "
                 "que no casa con la tabla: número de campos, campos largos, fechas que no casan "
                 "con la máscara, comillas sin cerrar, una cabecera, una marca de orden de bytes, "
                 "un archivo vacío, finales de línea que el cargador leería de otro modo; muestra "
                 "unos pocos hallazgos de cada clase y cuenta el resto; no cambia ningún "
                 "archivo.\n";
    Texto += "La password del cargador se toma de LINDQUAL_PASSWORD o se pide en la terminal "
             "(con --pedir-password o --cartera no hace falta); la de un alias de Oracle, de "
             "LINDQUAL_PASSWORD_BD o se pide en la terminal, una vez "
             "por alias. Un usuario rechazado no se vuelve a intentar.\n\n"
             "Opciones:\n";
    for (const TOpcion& Opcion : Opciones()) {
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
             "Estado de salida: 0 todo escrito (o comprobar no encontró nada), 1 alguna tabla "
             "falló (o comprobar encontró algo), 2 uso incorrecto.\n";
    return Texto;
}

std::string TextoVersion() {
    return std::string("lindqual-cli ") + LINDQUAL_VERSION + "\n";
}
