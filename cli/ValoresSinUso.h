#pragma once

#include "cli/Opciones.h"
#include "generation/DatosGeneracion.h"

#include <string>
#include <vector>

// The values given that the run read and then had no use for: each is said, never dropped
// without a word.
class TValoresSinUso {
public:
    explicit TValoresSinUso(const TOpciones& Opciones) : m_opciones(Opciones) {}

    // What the options themselves leave unused, before anything is read.
    std::vector<std::string> AlEmpezar() const;
    // `Tabla`, written or checked, uses what its columns call for.
    void Anotar(const TTablaCarga& Tabla);
    // What no table of the run used; nothing when no table got that far.
    std::vector<std::string> AlTerminar() const;

private:
    const TOpciones& m_opciones;
    bool m_alguna = false;
    bool m_lob = false;
    bool m_timestamp = false;
    bool m_numero = false;
    bool m_fecha = false;
};
