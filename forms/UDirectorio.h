#pragma once

#include "ui/BitButton.h"
#include "ui/DirectoryList.h"
#include "ui/DriveComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MadeOnFirstUse.h"

// The directory chooser: where the control file and the batch file are written. Its controls are
// linked to each other and it has no handlers of its own; its directory is the directory list's,
// kept from one showing to the next.
class TFrmDirectorio : public ui::Form {
    Q_OBJECT

public:
    explicit TFrmDirectorio(QWidget* Owner = nullptr);

    ui::DriveComboBox* DrvCmbBoxDirectorio;
    ui::DirectoryList* DrcLstBoxDirectorio;
    ui::Label* LblDirectorio;
    ui::BitButton* BitBtnOk;
};

extern ui::MadeOnFirstUse<TFrmDirectorio> FrmDirectorio;
