#include "generation/DecisionCarga.h"

#include "generation/ArchivoControl.h"
#include "generation/ReglasCargador.h"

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

TColumnaPlano ColumnaPlano(const TColumnaCarga& Columna) {
    return {Columna.NombreDescrito, Clase(Columna.Tipo), Columna.Longitud, Columna.Timestamp};
}

} // namespace

int IndiceTerminador(char Caracter) {
    int i = 0;
    while (TerminadorDe(i + 1) && TerminadorDe(i)->Caracter[0] != Caracter)
        ++i;
    return i;
}

std::vector<TDuda> DudasPendientes(const TEleccionesDadas& Dadas, bool ComaDecimalDada,
                                   const TDeteccion& Deteccion) {
    std::vector<TDuda> Pendientes;
    for (const TDuda& Duda : Deteccion.Dudas) {
        const bool Resuelta =
            Duda.Clase == TClaseDuda::cabecera ? Dadas.Saltar.has_value()
            : Duda.Clase == TClaseDuda::diaMes
                ? Dadas.FormatoFecha || Dadas.FormatosColumna.count(Duda.Columna) ||
                      (Dadas.FormatoTimestamp && Deteccion.Fechas.at(Duda.Columna).Timestamp)
                : ComaDecimalDada;
        if (!Resuelta)
            Pendientes.push_back(Duda);
    }
    return Pendientes;
}

// SQL*Loader, "Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY": looking for the
// enclosure the loader skips the whitespace before a field, so with a whitespace terminator two
// of them in a row end one field and start the next, and an empty field moves the rest one
// column on unless it is enclosed.
bool SinComillasDetectadas(const TDeteccion& Deteccion) {
    return !Deteccion.Comillas && (Deteccion.Terminador == ' ' || Deteccion.Terminador == '\t');
}

void DecidirElecciones(const TEleccionesDadas& Dadas, const TDeteccion* Deteccion,
                       TDatosGeneracion& Datos, TOpcionesControl& Opciones) {
    if (Deteccion) {
        Datos.Terminador = IndiceTerminador(Deteccion->Terminador);
        if (SinComillasDetectadas(*Deteccion))
            Datos.IncluirOptionally = false;
        if (Deteccion->Previas > 0 || Deteccion->Cabecera)
            Opciones.Saltar = Deteccion->Previas + (Deteccion->Cabecera ? 1 : 0);
        if (Deteccion->CrLf)
            Opciones.FinDeRegistroCrLf = true;
        Opciones.JuegoCaracteres = Deteccion->JuegoCaracteres;
        if (!Dadas.FormatoFecha) {
            for (const auto& [Nombre, Fecha] : Deteccion->Fechas) {
                // A given TIMESTAMP mask is the TIMESTAMP columns' own.
                if (Fecha.Mascara.empty() || Dadas.FormatosColumna.count(Nombre) ||
                    (Fecha.Timestamp && Dadas.FormatoTimestamp))
                    continue;
                Opciones.FormatosColumna.emplace(Nombre, Fecha.Mascara);
                // Fractions of a second are read only by a TIMESTAMP clause.
                if (Fecha.Fraccion)
                    Opciones.ColumnasTimestamp.insert(Nombre);
            }
        }
        for (const auto& Coma : Deteccion->ComaDecimal)
            Opciones.ColumnasComaDecimal.insert(Coma.first);
        for (const auto& Millares : Deteccion->MillaresComa)
            Opciones.ColumnasMillaresComa.insert(Millares.first);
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
    Plano.reserve(Columnas.size());
    for (const TColumnaCarga& Columna : Columnas)
        Plano.push_back(ColumnaPlano(Columna));
    return Plano;
}

TTratamiento TratamientoDe(const TColumnaCarga& Descrita, const TDatosGeneracion& Datos,
                           const TOpcionesControl& Opciones) {
    TTratamiento t;
    t.Columna = ColumnaPlano(Descrita);
    t.PuedeFaltar = Opciones.TrailingNullcols;
    t.LongitudCampo = LongitudCampo(Descrita, Opciones);
    switch (t.Columna.Clase) {
    case TClaseColumna::fecha: {
        t.Timestamp = t.Columna.Timestamp && (!Opciones.FormatoTimestamp.empty() ||
                                              Opciones.ColumnasTimestamp.count(t.Columna.Nombre));
        const auto Propia = Opciones.FormatosColumna.find(t.Columna.Nombre);
        t.Mascara = Propia != Opciones.FormatosColumna.end()            ? Propia->second
                    : t.Timestamp && !Opciones.FormatoTimestamp.empty() ? Opciones.FormatoTimestamp
                                                                        : Datos.FormatoFecha;
        break;
    }
    case TClaseColumna::numero:
        if (Opciones.ComaDecimal || Opciones.ColumnasComaDecimal.count(t.Columna.Nombre))
            t.Numero.ModeloComaDecimal = ModeloNumero(Descrita);
        else if (Opciones.ColumnasMillaresComa.count(t.Columna.Nombre))
            t.Numero.ModeloMillaresComa = ModeloNumero(Descrita);
        break;
    case TClaseColumna::texto:
    case TClaseColumna::lob:
    case TClaseColumna::otra:
        break;
    }
    return t;
}

std::vector<TTratamiento> Tratamientos(const TTablaCarga& Tabla, const TDatosGeneracion& Datos,
                                       const TOpcionesControl& Opciones) {
    std::vector<TTratamiento> Decididos;
    Decididos.reserve(Tabla.Columnas.size());
    for (const TColumnaCarga& Descrita : Tabla.Columnas)
        Decididos.push_back(TratamientoDe(Descrita, Datos, Opciones));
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
