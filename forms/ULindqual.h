#pragma once

#include "ui/BitButton.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/RadioGroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

// The main window: the alias, the table, the files, the terminator, the date mask and the login
// for the loader, and "Generar".
class TFrmLindqual : public ui::Form {
    Q_OBJECT

public:
    explicit TFrmLindqual(QWidget* Owner = nullptr);

    void FormShow(QObject* Sender);
    void CmbBoxAliasChange(QObject* Sender);
    void BitBtnArchivoPlanoClick(QObject* Sender);
    void BtnFormatoFechaClick(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtnOkClick(QObject* Sender);

    ui::Label* LblAlias;
    ui::ComboBox* CmbBoxAlias;
    ui::ListBox* LstBoxTablas;
    ui::BitButton* BitBtnOk;
    ui::BitButton* BitBtn1;
    QGroupBox* GroupBox1;
    ui::Label* LblArchivoPlano1;
    ui::BitButton* BitBtnArchivoPlano;
    ui::Label* LblArchivoPlano;
    QPushButton* BtnFormatoFecha;
    QLineEdit* EdtFormatoFecha;
    ui::RadioGroup* RadGrpTerminador;
    QCheckBox* ChkBoxIncluirOptionally;
    ui::Label* Label1;
    ui::BitButton* BitBtn2;
    ui::Label* LblArchivoDeControl;
    QGroupBox* GroupBox2;
    ui::Label* Label3;
    ui::ComboBox* CmbBoxEjecutable;
    ui::Label* Label2;
    QLineEdit* EdtServidor;
    ui::Label* Label4;
    QLineEdit* EdtUsuario;
    ui::Label* Label5;
    QLineEdit* EdtPassword;

private:
    void CrearControles();
    void CrearGroupBox1();
    void CrearGroupBox2();
    void FijarOrdenTabulacion();
    void ConectarManejadores();
};

extern TFrmLindqual* FrmLindqual;
