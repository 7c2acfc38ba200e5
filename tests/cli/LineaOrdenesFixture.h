#pragma once

#include "cli/LineaOrdenes.h"
#include "database/Engine.h"
#include "runtime/HostProfile.h"
#include "support/SqliteFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

struct TResultado {
    int Estado;
    std::string Salida;
    std::string Errores;
};

inline TResultado ejecutar(const std::vector<std::string>& argumentos) {
    std::ostringstream salida, errores;
    const int estado = EjecutarLineaOrdenes(argumentos, salida, errores);
    return {estado, salida.str(), errores.str()};
}

// `texto` with every LF written as the host's line end, as the program writes its files.
inline std::string conFinDeLinea(std::string texto) {
    const std::string& fin = runtime::HostProfile::native().lineEnd;
    std::string resultado;
    for (char c : texto)
        resultado += c == '\n' ? fin : std::string(1, c);
    return resultado;
}

// The engine over a local SQLite database in a temporary directory; `esquema` is its SQL.
class LineaOrdenes : public ::testing::Test {
protected:
    void usarEsquema(const std::string& esquema) {
        createSqliteDatabase(m_dir / "local.sqlite", esquema);
        database::Engine::instance().shutdown();
        database::Engine::instance().setConfigPath(writeEngineConfig(
            m_dir.path(), "[ENGINE]\nLOCAL DATABASE = " + m_dir / "local.sqlite" + "\n"));
    }
    void TearDown() override {
        database::Engine::instance().shutdown();
        database::Engine::instance().setConfigPath(std::nullopt);
    }

    TempDir m_dir;
};
