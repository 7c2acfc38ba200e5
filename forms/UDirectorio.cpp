#include "forms/UDirectorio.h"

#include "ui/CreateControl.h"

ui::MadeOnFirstUse<TFrmDirectorio> FrmDirectorio;

TFrmDirectorio::TFrmDirectorio(QWidget* Owner)
    : ui::Form(QSize(228, 281), QPoint(200, 108), Owner) {
    setObjectName(QStringLiteral("FrmDirectorio"));
    setWindowTitle(QStringLiteral("Seleccionar Directorio"));

    DrvCmbBoxDirectorio =
        ui::createControl<ui::DriveComboBox>(this, "DrvCmbBoxDirectorio", {10, 10, 181, 19});
    DrvCmbBoxDirectorio->setUpperCase(true);
    DrcLstBoxDirectorio =
        ui::createControl<ui::DirectoryList>(this, "DrcLstBoxDirectorio", {10, 30, 181, 156});
    LblDirectorio = ui::createControl<ui::Label>(this, "LblDirectorio", {10, 190, 0, 0}, QString());
    BitBtnOk = ui::createControl<ui::BitButton>(this, "BitBtnOk", {115, 205, 75, 25},
                                                ui::BitButton::Kind::Ok);

    DrvCmbBoxDirectorio->setDirectoryList(DrcLstBoxDirectorio);
    DrcLstBoxDirectorio->setLabel(LblDirectorio);

    setTabOrder(DrvCmbBoxDirectorio, DrcLstBoxDirectorio);
    setTabOrder(DrcLstBoxDirectorio, BitBtnOk);
}
