#pragma once

#include "ui/BitButton.h"
#include "ui/Form.h"
#include "ui/LetterEdit.h"
#include "ui/MadeOnFirstUse.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// The mask built by the last ActualizarEjemplo; the main window reads it after OK.
extern QString MascaraFecha;
// Set while FormShow resets the controls, whose handlers then rebuild nothing.
extern bool Actualizando;

// The date format dialog: composes the date mask of the control file from the parts to print,
// their order, leading zeros, the year's digits and a separator, and shows today in it.
class TFrmFmtFecha : public ui::Form {
    Q_OBJECT

public:
    explicit TFrmFmtFecha(QWidget* Owner = nullptr);

    void FormShow(QObject* Sender);
    void GeneralClick(QObject* Sender);
    void ChkBoxSeparadorClick(QObject* Sender);
    void ChkBoxSeparadorRadBtnClick(QObject* Sender);
    void ActualizarEjemplo();

    QCheckBox* ChkBoxSeparador;
    QGroupBox* GrpBoxSeparador;
    QRadioButton* RadBtnSlash;
    QRadioButton* RadBtnGuion;
    QRadioButton* RadBtnOtro;
    ui::LetterEdit* MskEdtOtro;
    ui::RadioGroup* RadGrpOrden;
    QCheckBox* ChkBoxCeroDia;
    QCheckBox* ChkBoxCeroMes;
    QCheckBox* ChkBoxCuatroYear;
    QGroupBox* GrpBoxImprimir;
    QCheckBox* ChkBoxDia;
    QCheckBox* ChkBoxMes;
    QCheckBox* ChkBoxYear;
    QLabel* LblEjemplo;
    QLineEdit* EdtEjemplo;
    ui::BitButton* BitBtnOk;
    ui::BitButton* BitBtnCancel;

private:
    void CrearControles();
    void FijarOrdenTabulacion();
    void ConectarManejadores();
};

extern ui::MadeOnFirstUse<TFrmFmtFecha> FrmFmtFecha;
