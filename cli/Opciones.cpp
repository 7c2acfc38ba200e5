#include "cli/Opciones.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// The window's start values: what an option not given leaves, as the help says.
const TDatosGeneracion Inicio;

// The terminators and the loaders in the order of the window's choices.
const std::vector<std::string> NombresTerminador = [] {
    std::vector<std::string> Nombres;
    for (const TTerminador& Terminador : Terminadores)
        Nombres.push_back(Terminador.Opcion);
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

std::uintmax_t NumeroDeLineas(const std::string& Valor) {
    std::uintmax_t Numero = 0;
    constexpr std::uintmax_t Maximo = std::numeric_limits<std::uintmax_t>::max();
    bool Valido = !Valor.empty();
    for (const char c : Valor) {
        Valido = Valido && c >= '0' && c <= '9' &&
                 Numero <= (Maximo - static_cast<std::uintmax_t>(c - '0')) / 10;
        if (Valido)
            Numero = Numero * 10 + static_cast<std::uintmax_t>(c - '0');
    }
    if (!Valido || Numero == 0)
        throw ErrorDeUso("--lineas necesita un número entero mayor que 0");
    return Numero;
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
        {"--lineas", "N", false, true,
         "lee solo las N primeras líneas (por omisión todo el archivo)",
         [](TOpciones& o, const std::string& v) { o.Lineas = NumeroDeLineas(v); }},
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

// Every option, group by group in the order the help lists them; a new group is one more entry.
const std::vector<TOpcion>& Opciones() {
    static const std::vector<TOpcion> Todas = [] {
        std::vector<TOpcion> Unidas;
        for (auto Grupo : {OpcionesDeLasTablas, OpcionesDelArchivoPlano, OpcionesDelCargador}) {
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

    std::vector<std::string> Dadas;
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
        if (!Opcion.Repetible && std::find(Dadas.begin(), Dadas.end(), Nombre) != Dadas.end())
            throw ErrorDeUso(Nombre + " se dio más de una vez");
        Dadas.push_back(Nombre);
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
    Texto += "La password del cargador se toma de LINDQUAL_PASSWORD o se pide en la terminal; la "
             "de un alias de Oracle, de LINDQUAL_PASSWORD_BD o se pide en la terminal, una vez "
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
             "a otro programa, sale en la página de códigos ANSI del sistema, la de los archivos "
             "que se escriben.\n\n"
             "Estado de salida: 0 todo escrito (o comprobar no encontró nada), 1 alguna tabla "
             "falló (o comprobar encontró algo), 2 uso incorrecto.\n";
    return Texto;
}

std::string TextoVersion() {
    return std::string("lindqual-cli ") + LINDQUAL_VERSION + "\n";
}
