#include "generation/DecisionCarga.h"

#include "generation/ArchivoControl.h"

#include <iterator>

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

// The decimal character is the format's D, whatever the session's NLS settings; the model has
// the 38 digits a NUMBER holds.
const char* const ModeloComaDecimal = "9999999999999999999999999999D9999999999";

} // namespace

int IndiceTerminador(char Caracter) {
    int i = 0;
    while (i + 1 < static_cast<int>(std::size(Terminadores)) &&
           Terminadores[i].Caracter[0] != Caracter)
        ++i;
    return i;
}

void DecidirElecciones(const TEleccionesDadas& Dadas, const TDeteccion* Deteccion,
                       TDatosGeneracion& Datos, TOpcionesControl& Opciones) {
    if (Deteccion) {
        Datos.Terminador = IndiceTerminador(Deteccion->Terminador);
        if (Deteccion->Cabecera)
            Opciones.Saltar = 1;
        if (Deteccion->CrLf)
            Opciones.FinDeRegistroCrLf = true;
        Opciones.JuegoCaracteres = Deteccion->JuegoCaracteres;
        if (!Dadas.FormatoFecha) {
            for (const auto& [Nombre, Fecha] : Deteccion->Fechas) {
                if (Fecha.Mascara.empty() || Dadas.FormatosColumna.count(Nombre))
                    continue;
                Opciones.FormatosColumna.emplace(Nombre, Fecha.Mascara);
                // Fractions of a second are read only by a TIMESTAMP clause.
                if (Fecha.Fraccion && !Dadas.FormatoTimestamp && Opciones.FormatoTimestamp.empty())
                    Opciones.FormatoTimestamp = Fecha.Mascara;
            }
        }
        for (const auto& Coma : Deteccion->ComaDecimal)
            Opciones.ColumnasComaDecimal.insert(Coma.first);
        if (Deteccion->RegistrosCortos > 0)
            Opciones.TrailingNullcols = true;
    }
    Datos.Terminador = Dadas.Terminador.value_or(Datos.Terminador);
    Datos.IncluirOptionally = Dadas.IncluirOptionally.value_or(Datos.IncluirOptionally);
    Datos.FormatoFecha = Dadas.FormatoFecha.value_or(Datos.FormatoFecha);
    Opciones.Saltar = Dadas.Saltar.value_or(Opciones.Saltar);
    Opciones.FinDeRegistroCrLf = Dadas.FinDeRegistroCrLf.value_or(Opciones.FinDeRegistroCrLf);
    Opciones.JuegoCaracteres = Dadas.JuegoCaracteres.value_or(Opciones.JuegoCaracteres);
    Opciones.FormatoTimestamp = Dadas.FormatoTimestamp.value_or(Opciones.FormatoTimestamp);
    for (const auto& [Nombre, Mascara] : Dadas.FormatosColumna)
        Opciones.FormatosColumna[Nombre] = Mascara;
}

std::vector<TColumnaPlano> ColumnasPlano(const std::vector<TColumnaCarga>& Columnas) {
    std::vector<TColumnaPlano> Plano;
    for (const TColumnaCarga& Columna : Columnas)
        Plano.push_back(
            {Columna.NombreDescrito, Clase(Columna.Tipo), Columna.Longitud, Columna.Timestamp});
    return Plano;
}

std::vector<TTratamiento> Tratamientos(const TTablaCarga& Tabla, const TDatosGeneracion& Datos,
                                       const TOpcionesControl& Opciones) {
    std::vector<TTratamiento> Decididos;
    for (const TColumnaPlano& Columna : ColumnasPlano(Tabla.Columnas)) {
        TTratamiento t;
        t.Columna = Columna;
        t.PuedeFaltar = Opciones.TrailingNullcols;
        switch (Columna.Clase) {
        case TClaseColumna::texto:
            if (Columna.Longitud > LongitudPorOmision)
                t.LongitudCampo = Columna.Longitud;
            break;
        case TClaseColumna::lob:
            t.LongitudCampo = Opciones.LongitudLob;
            break;
        case TClaseColumna::fecha: {
            t.Timestamp = Columna.Timestamp && !Opciones.FormatoTimestamp.empty();
            const auto Propia = Opciones.FormatosColumna.find(Columna.Nombre);
            t.Mascara = Propia != Opciones.FormatosColumna.end() ? Propia->second
                        : t.Timestamp                            ? Opciones.FormatoTimestamp
                                                                 : Datos.FormatoFecha;
            break;
        }
        case TClaseColumna::numero:
            if (Opciones.ComaDecimal || Opciones.ColumnasComaDecimal.count(Columna.Nombre))
                t.Numero.ModeloComaDecimal = ModeloComaDecimal;
            break;
        case TClaseColumna::otra:
            break;
        }
        Decididos.push_back(t);
    }
    return Decididos;
}

TFormaRegistros FormaRegistros(const TDatosGeneracion& Datos, const TOpcionesControl& Opciones,
                               const runtime::HostProfile& Perfil) {
    const std::string Terminador = CaracterTerminador(Datos.Terminador);
    return {Terminador.empty() ? std::nullopt : std::optional(Terminador[0]),
            Datos.IncluirOptionally,
            Opciones.FinDeRegistroCrLf,
            Perfil.loaderRecordEnd,
            Opciones.Saltar,
            Opciones.JuegoCaracteres};
}
