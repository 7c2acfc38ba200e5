#include "catalogue/DtLindqual.h"

#include "database/Engine.h"
#include "forms/ULindqual.h"
#include "ui/HourglassCursor.h"
#include "ui/NarrowText.h"

#include <string>
#include <vector>

TDtmLindqual* DtmLindqual = nullptr;

TDtmLindqual::TDtmLindqual(QObject* Owner)
    : QObject(Owner),
      OpnDlgArchivo(QStringLiteral(
          "Archivo de Texto|*.txt|Archivo de Errores|*.bad|Todos los archivos|*.*")) {
    setObjectName(QStringLiteral("DtmLindqual"));
}

void TDtmLindqual::CargarAlias() {
    auto& Motor = database::Engine::instance();
    std::vector<std::string> Lista;
    Motor.aliasNames(Lista);
    for (const auto& Nombre : Lista) {
        if (Motor.aliasDriverName(Nombre) == database::Engine::oracleDriver)
            FrmLindqual->CmbBoxAlias->addItem(ui::widen(Nombre));
    }
}

void TDtmLindqual::CargarTablas() {
    ui::HourglassCursor Reloj;
    const int Indice = FrmLindqual->CmbBoxAlias->itemIndex();
    const QString Alias = Indice >= 0 ? FrmLindqual->CmbBoxAlias->itemText(Indice) : QString();
    FrmLindqual->LstBoxTablas->clear();
    std::vector<std::string> Tablas;
    database::Engine::instance().tableNames(ui::narrow(Alias), true, Tablas);
    QStringList Nombres;
    Nombres.reserve(static_cast<int>(Tablas.size()));
    for (const auto& Tabla : Tablas)
        Nombres.append(ui::widen(Tabla));
    FrmLindqual->LstBoxTablas->setItems(std::move(Nombres));
}
