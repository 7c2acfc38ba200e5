#include "cli/LineaOrdenes.h"

#include "cli/LoginTerminal.h"
#include "cli/Opciones.h"
#include "cli/Ordenes.h"
#include "database/Engine.h"
#include "runtime/Terminal.h"

namespace {

// The terminal login stands in for the dialog only while the command runs, and the engine is
// shut down before the command line returns: an Oracle session is logged off while the client
// library is still whole, not by the exit handlers after the client's own.
class TMotorDeLaOrden {
public:
    explicit TMotorDeLaOrden(database::LoginPrompt& Login) {
        database::Engine::instance().setLoginPrompt(&Login);
    }
    ~TMotorDeLaOrden() {
        database::Engine::instance().shutdown();
        database::Engine::instance().setLoginPrompt(nullptr);
    }
    TMotorDeLaOrden(const TMotorDeLaOrden&) = delete;
    TMotorDeLaOrden& operator=(const TMotorDeLaOrden&) = delete;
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
        Salida << TextoAyuda(Opciones.AyudaDe);
        return 0;
    }
    if (Opciones.Orden == TOrden::version) {
        Salida << TextoVersion();
        return 0;
    }
    TLoginTerminal Login(Opciones.UsuarioBd);
    TMotorDeLaOrden Motor(Login);
    if (Opciones.Orden == TOrden::comprobar)
        return OrdenComprobar(Opciones, Salida, Errores);
    return OrdenGenerar(Opciones, Salida, Errores,
                        runtime::isTerminal(runtime::StandardStream::output));
}
