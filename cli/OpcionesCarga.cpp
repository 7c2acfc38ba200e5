#include "cli/OpcionesCarga.h"

#include "cli/Opciones.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

const TOpcionesControl Inicio;

std::size_t Numero(const std::string& Valor, const std::string& Opcion, std::size_t Minimo) {
    const bool Digitos =
        !Valor.empty() && Valor.size() <= 9 &&
        std::all_of(Valor.begin(), Valor.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::size_t N = Digitos ? std::stoul(Valor) : 0;
    if (!Digitos || N < Minimo)
        throw ErrorDeUso(Opcion + " necesita un número" +
                         (Minimo > 0 ? " desde " + std::to_string(Minimo) : std::string()) +
                         ", no " + Valor);
    return N;
}

std::string NombresMetodo() {
    std::string Texto;
    for (const TMetodo& Metodo : Metodos)
        Texto += (Texto.empty() ? "" : "|") + std::string(Metodo.Opcion);
    return Texto;
}

struct TOpcionCarga {
    const char* Nombre;
    std::string Valor; // empty for a switch
    bool Comprobar;    // also an option of comprobar
    bool Repetible;
    std::string Descripcion;
    std::function<void(TOpcionesCarga&, const std::string&)> Aplicar;
};

const std::vector<TOpcionCarga>& OpcionesCarga() {
    static const std::vector<TOpcionCarga> Todas = {
        {"--cabecera", "", false, false,
         "la primera línea del archivo plano nombra las columnas: el cargador la salta",
         [](TOpcionesCarga& c, const std::string&) { c.Control.Saltar = 1; }},
        {"--saltar", "N", false, false, "el cargador salta las N primeras líneas",
         [](TOpcionesCarga& c, const std::string& v) {
             c.Control.Saltar = Numero(v, "--saltar", 0);
         }},
        {"--trailing-nullcols", "", false, false,
         "las columnas que faltan al final de un registro se cargan vacías",
         [](TOpcionesCarga& c, const std::string&) { c.Control.TrailingNullcols = true; }},
        {"--metodo", NombresMetodo(), false, false,
         std::string("cómo entran las filas en la tabla (por omisión ") +
             Metodos[static_cast<int>(Inicio.Metodo)].Opcion + ")",
         [](TOpcionesCarga& c, const std::string& v) {
             const auto Metodo = std::find_if(std::begin(Metodos), std::end(Metodos),
                                              [&](const TMetodo& m) { return v == m.Opcion; });
             if (Metodo == std::end(Metodos))
                 throw ErrorDeUso("el valor " + v + " no sirve para --metodo (" + NombresMetodo() +
                                  ")");
             c.Control.Metodo = static_cast<TMetodoCarga>(Metodo - std::begin(Metodos));
         }},
        {"--juego-caracteres", "NOMBRE", false, false,
         "el juego de caracteres del archivo plano, como Oracle lo nombra (AL32UTF8, "
         "WE8ISO8859P1, ...)",
         [](TOpcionesCarga& c, const std::string& v) { c.Control.JuegoCaracteres = v; }},
        {"--fin-de-registro", "lf|crlf", false, false,
         "cómo acaba cada registro; crlf para un archivo de Windows cargado en Unix (por omisión "
         "el del cargador)",
         [](TOpcionesCarga& c, const std::string& v) {
             if (v != "lf" && v != "crlf")
                 throw ErrorDeUso("el valor " + v + " no sirve para --fin-de-registro (lf|crlf)");
             c.Control.FinDeRegistroCrLf = v == "crlf";
         }},
        {"--formato-fecha-columna", "COLUMNA=MASCARA", false, true,
         "la máscara de una columna de fecha en lugar de la común; se puede repetir",
         [](TOpcionesCarga& c, const std::string& v) {
             const std::size_t Igual = v.find('=');
             if (Igual == std::string::npos || Igual == 0)
                 throw ErrorDeUso("--formato-fecha-columna necesita COLUMNA=MASCARA, no " + v);
             if (!c.Control.FormatosColumna.emplace(v.substr(0, Igual), v.substr(Igual + 1)).second)
                 throw ErrorDeUso("--formato-fecha-columna se dio dos veces para " +
                                  v.substr(0, Igual));
         }},
        {"--formato-timestamp", "MASCARA", false, false,
         "las columnas TIMESTAMP de Oracle se cargan como TIMESTAMP con esta máscara",
         [](TOpcionesCarga& c, const std::string& v) { c.Control.FormatoTimestamp = v; }},
        {"--coma-decimal", "", false, false,
         "las columnas numéricas llevan coma decimal (y quizá puntos de millar)",
         [](TOpcionesCarga& c, const std::string&) { c.Control.ComaDecimal = true; }},
        {"--longitud-lob", "N", false, false,
         "los valores de las columnas CLOB y NCLOB llegan a N bytes (por omisión 255)",
         [](TOpcionesCarga& c, const std::string& v) {
             c.Control.LongitudLob = Numero(v, "--longitud-lob", 1);
         }},
        {"--errores", "N", false, false,
         "cuántos registros rechazados acepta el cargador (por omisión " +
             std::to_string(Inicio.Errores) + ")",
         [](TOpcionesCarga& c, const std::string& v) {
             c.Control.Errores = Numero(v, "--errores", 0);
         }},
        {"--archivo-malo", "RUTA", false, false, "donde el cargador deja los registros rechazados",
         [](TOpcionesCarga& c, const std::string& v) { c.Control.ArchivoMalo = v; }},
        {"--archivo-descartes", "RUTA", false, false,
         "donde el cargador deja los registros descartados",
         [](TOpcionesCarga& c, const std::string& v) { c.Control.ArchivoDescartes = v; }},
        {"--pedir-password", "", false, false,
         "el guion no lleva password: el cargador la pide al empezar (sin LINDQUAL_PASSWORD)",
         [](TOpcionesCarga& c, const std::string&) { c.Control.Login = TLoginCargador::pedir; }},
        {"--cartera", "", false, false,
         "el guion entra como /@SERVIDOR, con la cartera de passwords de Oracle (sin usuario ni "
         "LINDQUAL_PASSWORD)",
         [](TOpcionesCarga& c, const std::string&) { c.Control.Login = TLoginCargador::cartera; }},
        {"--detectar", "", true, false,
         "lee antes el archivo plano y elige por él lo que no se dio: terminador, comillas, "
         "cabecera, fin de registro, juego de caracteres, máscaras de fecha, coma decimal",
         [](TOpcionesCarga& c, const std::string&) { c.Detectar = true; }},
        {"--lineas", "N|todas", false, false,
         "con --detectar, cuántas líneas se leen (por omisión " +
             std::to_string(*TOpcionesCarga{}.LineasDeteccion) + ")",
         [](TOpcionesCarga& c, const std::string& v) {
             c.LineasDeteccion =
                 v == "todas" ? std::nullopt : std::optional(Numero(v, "--lineas", 1));
         }},
    };
    return Todas;
}

// Options that cannot be given together.
void ComprobarJuntas(const std::set<std::string>& Dadas, const std::string& Nueva) {
    static const std::pair<const char*, const char*> Excluyentes[] = {
        {"--cabecera", "--saltar"}, {"--pedir-password", "--cartera"}};
    for (const auto& [Una, Otra] : Excluyentes) {
        if ((Nueva == Una && Dadas.count(Otra)) || (Nueva == Otra && Dadas.count(Una)))
            throw ErrorDeUso(std::string(Una) + " y " + Otra + " no van juntas");
    }
}

} // namespace

bool LeerOpcionCarga(const std::vector<std::string>& Argumentos, std::size_t& i, bool Generar,
                     TOpcionesCarga& Carga) {
    const std::string& Argumento = Argumentos[i];
    const std::size_t Igual = Argumento.find('=');
    const std::string Nombre = Argumento.substr(0, Igual);
    const auto Opcion = std::find_if(OpcionesCarga().begin(), OpcionesCarga().end(),
                                     [&](const TOpcionCarga& o) { return Nombre == o.Nombre; });
    // --lineas of generar sizes the reading of --detectar; without it generar reads nothing.
    const bool Detecta =
        std::find(Argumentos.begin(), Argumentos.end(), "--detectar") != Argumentos.end();
    const bool Propia =
        Opcion != OpcionesCarga().end() && (Nombre == "--lineas" ? Generar && Detecta : true);
    if (!Propia) {
        Carga.Dadas.insert(Nombre);
        return false;
    }
    if (!Generar && !Opcion->Comprobar)
        throw ErrorDeUso(Nombre + " no sirve con comprobar");
    if (!Opcion->Repetible && Carga.Dadas.count(Nombre))
        throw ErrorDeUso(Nombre + " se dio más de una vez");
    ComprobarJuntas(Carga.Dadas, Nombre);
    Carga.Dadas.insert(Nombre);
    std::string Valor;
    if (Opcion->Valor.empty()) {
        if (Igual != std::string::npos)
            throw ErrorDeUso(Nombre + " no lleva valor");
    } else if (Igual != std::string::npos) {
        Valor = Argumento.substr(Igual + 1);
    } else if (i + 1 < Argumentos.size()) {
        Valor = Argumentos[++i];
    } else {
        throw ErrorDeUso(Nombre + " necesita un valor (" + Opcion->Valor + ")");
    }
    Opcion->Aplicar(Carga, Valor);
    return true;
}

std::string TextoAyudaCarga() {
    std::string Texto = "\nOpciones de carga:\n";
    for (const TOpcionCarga& Opcion : OpcionesCarga()) {
        Texto += std::string("  ") + Opcion.Nombre;
        if (!Opcion.Valor.empty())
            Texto += " " + Opcion.Valor;
        Texto += "\n      " + Opcion.Descripcion + (Opcion.Comprobar ? "" : " [generar]") + "\n";
    }
    return Texto;
}
