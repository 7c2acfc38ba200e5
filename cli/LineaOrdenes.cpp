#include "cli/LineaOrdenes.h"

#include "cli/LoginTerminal.h"
#include "cli/Opciones.h"
#include "cli/Ordenes.h"
#include "database/Engine.h"
#include "runtime/Terminal.h"

namespace {

// The terminal login stands in for the dialog only while the command runs.
class TLoginInstalado {
public:
    explicit TLoginInstalado(database::LoginPrompt& Login) {
        database::Engine::instance().setLoginPrompt(&Login);
    }
    ~TLoginInstalado() { database::Engine::instance().setLoginPrompt(nullptr); }
    TLoginInstalado(const TLoginInstalado&) = delete;
    TLoginInstalado& operator=(const TLoginInstalado&) = delete;
};

} // namespace

int EjecutarLineaOrdenes(const std::vector<std::string>& Argumentos, std::ostream& Salida,
                         std::ostream& Errores) {
    TOpciones Opciones;
    try {
        Opciones = LeerOpciones(Argumentos);
    } catch (const ErrorDeUso& Error) {
        Errores << "lindqual-cli: " << Error.what() << " (lindqual-cli --help)\n";
        return 2;
    }
    if (Opciones.Orden == TOrden::ayuda) {
        Salida << TextoAyuda();
        return 0;
    }
    TLoginTerminal Login(Opciones.UsuarioBd);
    TLoginInstalado Instalado(Login);
    if (Opciones.Orden == TOrden::comprobar)
        return OrdenComprobar(Opciones, Salida, Errores);
    return OrdenGenerar(Opciones, Salida, Errores,
                        runtime::isTerminal(runtime::StandardStream::output));
}
