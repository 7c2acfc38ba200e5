#include "generation/DecisionCarga.h"

namespace {

TClaseColumna Clase(database::FieldType Tipo) {
    if (Tipo == database::FieldType::ftString)
        return TClaseColumna::texto;
    if (Tipo == database::FieldType::ftMemo)
        return TClaseColumna::lob;
    if (EsFecha(Tipo))
        return TClaseColumna::fecha;
    if (EsNumero(Tipo))
        return TClaseColumna::numero;
    return TClaseColumna::otra;
}

} // namespace

std::vector<TColumnaPlano> ColumnasPlano(const std::vector<TColumnaCarga>& Columnas) {
    std::vector<TColumnaPlano> Plano;
    for (const TColumnaCarga& Columna : Columnas)
        Plano.push_back(
            {Columna.NombreDescrito, Clase(Columna.Tipo), Columna.Longitud, Columna.Timestamp});
    return Plano;
}
