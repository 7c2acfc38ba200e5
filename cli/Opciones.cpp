#include "cli/Opciones.h"

#include <algorithm>
#include <functional>
#include <iterator>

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

// The longest run of lines comprobar reads, so that a typing slip cannot make it read a file of
// any size.
constexpr std::size_t MaximoLineas = 1000000;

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

std::size_t NumeroDeLineas(const std::string& Valor) {
    const bool Digitos =
        !Valor.empty() && Valor.size() <= 7 &&
        std::all_of(Valor.begin(), Valor.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::size_t Numero = Digitos ? std::stoul(Valor) : 0;
    if (Numero < 1 || Numero > MaximoLineas)
        throw ErrorDeUso("--lineas necesita un número entre 1 y " + std::to_string(MaximoLineas));
    return Numero;
}

struct TOpcion {
    const char* Nombre;
    std::string Valor; // empty for a switch
    bool Generar;
    bool Comprobar;
    std::string Descripcion;
    std::function<void(TOpciones&, const std::string&)> Aplicar;
};

const std::vector<TOpcion>& Opciones() {
    static const std::vector<TOpcion> Todas = {
        {"--alias", "NOMBRE", true, true,
         "alias del motor de base de datos (por omisión ninguno: la base de datos local)",
         [](TOpciones& o, const std::string& v) { o.Datos.Alias = v; }},
        {"--tabla", "NOMBRE", true, true, "una tabla; se puede repetir",
         [](TOpciones& o, const std::string& v) { o.Tablas.push_back(v); }},
        {"--todas", "", true, false, "todas las tablas del alias",
         [](TOpciones& o, const std::string&) { o.Todas = true; }},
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
        {"--formato-fecha", "MASCARA", true, false,
         "la máscara de las columnas de fecha (por omisión \"" + Inicio.FormatoFecha + "\")",
         [](TOpciones& o, const std::string& v) { o.Datos.FormatoFecha = v; }},
        {"--directorio", "DIR", true, false,
         "donde se escriben los dos archivos (por omisión el directorio de trabajo)",
         [](TOpciones& o, const std::string& v) { o.Directorio = v; }},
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
        {"--usuario-bd", "NOMBRE", true, true,
         "el usuario para leer las columnas de un alias de Oracle (por omisión el USER NAME del "
         "alias)",
         [](TOpciones& o, const std::string& v) { o.UsuarioBd = v; }},
        {"--lineas", "N", false, true,
         "cuántas líneas se leen como mucho (por omisión " + std::to_string(TOpciones{}.Lineas) +
             ")",
         [](TOpciones& o, const std::string& v) { o.Lineas = NumeroDeLineas(v); }},
    };
    return Todas;
}

const TOpcion& Buscar(const std::string& Nombre, TOrden Orden) {
    for (const TOpcion& Opcion : Opciones()) {
        if (Nombre == Opcion.Nombre) {
            if (!(Orden == TOrden::generar ? Opcion.Generar : Opcion.Comprobar))
                throw ErrorDeUso(Nombre + " no sirve con " +
                                 (Orden == TOrden::generar ? "generar" : "comprobar"));
            return Opcion;
        }
    }
    throw ErrorDeUso("opción desconocida: " + Nombre);
}

bool EsAyuda(const std::string& Argumento) {
    return Argumento == "--help" || Argumento == "-h" || Argumento == "--ayuda";
}

} // namespace

TOpciones LeerOpciones(const std::vector<std::string>& Argumentos) {
    TOpciones Resultado;
    if (Argumentos.empty())
        throw ErrorDeUso("falta la orden: generar o comprobar");
    if (std::any_of(Argumentos.begin(), Argumentos.end(), EsAyuda))
        return Resultado;
    if (Argumentos[0] == "generar")
        Resultado.Orden = TOrden::generar;
    else if (Argumentos[0] == "comprobar")
        Resultado.Orden = TOrden::comprobar;
    else
        throw ErrorDeUso("orden desconocida: " + Argumentos[0]);

    std::vector<std::string> Dadas;
    for (std::size_t i = 1; i < Argumentos.size(); ++i) {
        if (LeerOpcionCarga(Argumentos, i, Resultado.Orden == TOrden::generar, Resultado.Carga))
            continue;
        const std::string& Argumento = Argumentos[i];
        const std::size_t Igual = Argumento.find('=');
        const std::string Nombre = Argumento.substr(0, Igual);
        const TOpcion& Opcion = Buscar(Nombre, Resultado.Orden);
        if (Nombre != "--tabla" && std::find(Dadas.begin(), Dadas.end(), Nombre) != Dadas.end())
            throw ErrorDeUso(Nombre + " se dio más de una vez");
        Dadas.push_back(Nombre);
        std::string Valor;
        if (Opcion.Valor.empty()) {
            if (Igual != std::string::npos)
                throw ErrorDeUso(Nombre + " no lleva valor");
        } else if (Igual != std::string::npos) {
            Valor = Argumento.substr(Igual + 1);
        } else if (i + 1 < Argumentos.size()) {
            Valor = Argumentos[++i];
        } else {
            throw ErrorDeUso(Nombre + " necesita un valor (" + Opcion.Valor + ")");
        }
        Opcion.Aplicar(Resultado, Valor);
    }
    if (Resultado.Todas && !Resultado.Tablas.empty())
        throw ErrorDeUso("--tabla y --todas no van juntas");
    if (!Resultado.Todas && Resultado.Tablas.empty())
        throw ErrorDeUso(Resultado.Orden == TOrden::generar ? "falta --tabla o --todas"
                                                            : "falta --tabla");
    return Resultado;
}

std::string TextoAyuda() {
    std::string Texto = "Uso: lindqual-cli generar OPCIONES\n"
                        "     lindqual-cli comprobar OPCIONES\n\n"
                        "generar escribe <DIR>/<Tabla>.ctl y el guion del cargador de cada tabla.\n"
                        "comprobar lee las primeras líneas del archivo plano y avisa de lo que no "
                        "casa con la tabla; no cambia ningún archivo.\n"
                        "La password del cargador se toma de LINDQUAL_PASSWORD o se pide en la "
                        "terminal; la de un alias de Oracle, de LINDQUAL_PASSWORD_BD o se pide en "
                        "la terminal.\n\n"
                        "Opciones:\n";
    for (const TOpcion& Opcion : Opciones()) {
        std::string Linea = std::string("  ") + Opcion.Nombre;
        if (!Opcion.Valor.empty())
            Linea += " " + Opcion.Valor;
        Texto += Linea + "\n      " + Opcion.Descripcion;
        if (!(Opcion.Generar && Opcion.Comprobar))
            Texto += Opcion.Generar ? " [generar]" : " [comprobar]";
        Texto += "\n";
    }
    Texto += "  --help\n      esta ayuda\n\n"
             "Estado de salida: 0 todo bien, 1 alguna tabla falló (o comprobar encontró algo), "
             "2 uso incorrecto.\n";
    return Texto + TextoAyudaCarga();
}
