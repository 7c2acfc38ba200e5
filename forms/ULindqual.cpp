#include "forms/ULindqual.h"

#include "catalogue/DtLindqual.h"
#include "forms/UDirectorio.h"
#include "forms/UFmtFech.h"
#include "generation/Generacion.h"
#include "generation/NombresArchivo.h"
#include "generation/Validacion.h"
#include "ui/AccessibleName.h"
#include "ui/Colours.h"
#include "ui/CreateControl.h"
#include "ui/Guard.h"
#include "ui/NarrowText.h"
#include "ui/Picture.h"

namespace {

// What the window shows at its start.
const TDatosGeneracion Inicio;

} // namespace

TFrmLindqual* FrmLindqual = nullptr;

TFrmLindqual::TFrmLindqual(QWidget* Owner) : ui::Form(QSize(598, 469), QPoint(220, 126), Owner) {
    setObjectName(QStringLiteral("FrmLindqual"));
    setWindowTitle(QStringLiteral("Lindqual"));
    CrearControles();
    CrearGroupBox1();
    CrearGroupBox2();
    FijarOrdenTabulacion();
    ConectarManejadores();
}

void TFrmLindqual::CrearControles() {
    LblAlias = ui::createControl<ui::Label>(this, "LblAlias", {2, 7, 0, 0},
                                            QStringLiteral("Alias de Oracle"));
    CmbBoxAlias = ui::createControl<ui::ComboBox>(this, "CmbBoxAlias", {2, 21, 239, 21}, true);
    ui::nameAfter(CmbBoxAlias, LblAlias);
    LstBoxTablas = ui::createControl<ui::ListBox>(this, "LstBoxTablas", {2, 47, 239, 386});
    LstBoxTablas->setSorted(true);
    BitBtnOk = ui::createControl<ui::BitButton>(this, "BitBtnOk", {338, 405, 75, 25},
                                                ui::BitButton::Kind::Ok);
    BitBtnOk->setText(QStringLiteral("Generar"));
    BitBtn1 = ui::createControl<ui::BitButton>(this, "BitBtn1", {448, 408, 75, 25},
                                               ui::BitButton::Kind::Close);
    BitBtn1->setText(QStringLiteral("Salir"));
}

void TFrmLindqual::CrearGroupBox1() {
    Q_INIT_RESOURCE(pictures); // a static library's resources are not registered by themselves
    const QImage Glifo = ui::xpmPicture(QStringLiteral(":/forms/pictures/carpeta.xpm"));

    GroupBox1 = ui::createControl<QGroupBox>(this, "GroupBox1", {248, 8, 329, 241},
                                             QStringLiteral(" Archivo de Control "));
    LblArchivoPlano1 = ui::createControl<ui::Label>(GroupBox1, "LblArchivoPlano1", {10, 16, 0, 0},
                                                    QStringLiteral("Archivo Plano"));
    BitBtnArchivoPlano = ui::createControl<ui::BitButton>(
        GroupBox1, "BitBtnArchivoPlano", {10, 31, 71, 25}, ui::BitButton::Kind::Custom);
    BitBtnArchivoPlano->setText(QStringLiteral("Archivo"));
    BitBtnArchivoPlano->setGlyph(Glifo, 2);
    LblArchivoPlano = ui::createControl<ui::Label>(GroupBox1, "LblArchivoPlano", {85, 36, 0, 0},
                                                   QStringLiteral(" "));
    BtnFormatoFecha = ui::createControl<QPushButton>(GroupBox1, "BtnFormatoFecha", {8, 64, 113, 25},
                                                     QStringLiteral("Formato de Fecha"));
    EdtFormatoFecha = ui::createControl<QLineEdit>(GroupBox1, "EdtFormatoFecha", {128, 64, 121, 21},
                                                   ui::widen(Inicio.FormatoFecha));
    EdtFormatoFecha->setEnabled(false);
    ui::setColour(EdtFormatoFecha, ui::Colour::ButtonFace);
    ui::nameAfter(EdtFormatoFecha, BtnFormatoFecha->text());
    QStringList Titulos;
    for (const TTerminador& Terminador : Terminadores)
        Titulos.append(QString::fromUtf8(Terminador.Titulo));
    RadGrpTerminador =
        ui::createControl<ui::RadioGroup>(GroupBox1, "RadGrpTerminador", {8, 96, 241, 57},
                                          QStringLiteral(" Terminador de Campos "), Titulos, 2);
    RadGrpTerminador->setItemIndex(Inicio.Terminador);
    ChkBoxIncluirOptionally =
        ui::createControl<QCheckBox>(GroupBox1, "ChkBoxIncluirOptionally", {16, 160, 305, 17},
                                     QStringLiteral("Incluir OPTIONALLY ENCLOSED BY '\"'"));
    ChkBoxIncluirOptionally->setChecked(Inicio.IncluirOptionally);
    Label1 = ui::createControl<ui::Label>(GroupBox1, "Label1", {10, 192, 0, 0},
                                          QStringLiteral("Archivo de Control"));
    BitBtn2 = ui::createControl<ui::BitButton>(GroupBox1, "BitBtn2", {10, 208, 71, 25},
                                               ui::BitButton::Kind::Custom);
    BitBtn2->setText(QStringLiteral("Archivo"));
    BitBtn2->setGlyph(Glifo, 2);
    LblArchivoDeControl = ui::createControl<ui::Label>(GroupBox1, "LblArchivoDeControl",
                                                       {85, 212, 0, 0}, QStringLiteral(" "));
}

void TFrmLindqual::CrearGroupBox2() {
    GroupBox2 = ui::createControl<QGroupBox>(this, "GroupBox2", {256, 256, 321, 137},
                                             QStringLiteral(" Archivo batch "));
    Label3 = ui::createControl<ui::Label>(GroupBox2, "Label3", {8, 16, 0, 0},
                                          QStringLiteral("Ejecutable"));
    CmbBoxEjecutable =
        ui::createControl<ui::ComboBox>(GroupBox2, "CmbBoxEjecutable", {8, 32, 113, 21}, false);
    for (const char* Ejecutable : Ejecutables)
        CmbBoxEjecutable->addItem(QString::fromUtf8(Ejecutable));
    ui::nameAfter(CmbBoxEjecutable, Label3);
    Label2 = ui::createControl<ui::Label>(GroupBox2, "Label2", {136, 16, 0, 0},
                                          QStringLiteral("Servidor"));
    EdtServidor = ui::createControl<QLineEdit>(GroupBox2, "EdtServidor", {136, 32, 113, 21},
                                               ui::widen(Inicio.Servidor));
    ui::nameAfter(EdtServidor, Label2);
    Label4 =
        ui::createControl<ui::Label>(GroupBox2, "Label4", {8, 56, 0, 0}, QStringLiteral("Usuario"));
    EdtUsuario = ui::createControl<QLineEdit>(GroupBox2, "EdtUsuario", {8, 72, 113, 21});
    ui::nameAfter(EdtUsuario, Label4);
    Label5 = ui::createControl<ui::Label>(GroupBox2, "Label5", {136, 56, 0, 0},
                                          QStringLiteral("Password"));
    EdtPassword = ui::createControl<QLineEdit>(GroupBox2, "EdtPassword", {136, 72, 121, 21});
    EdtPassword->setEchoMode(QLineEdit::Password);
    ui::nameAfter(EdtPassword, Label5);
}

void TFrmLindqual::FijarOrdenTabulacion() {
    // The window's controls, then each group's in its own order.
    QWidget* Orden[] = {CmbBoxAlias,
                        LstBoxTablas,
                        BitBtnOk,
                        BitBtn1,
                        BitBtnArchivoPlano,
                        RadGrpTerminador->button(0),
                        RadGrpTerminador->button(1),
                        RadGrpTerminador->button(2),
                        RadGrpTerminador->button(3),
                        BtnFormatoFecha,
                        EdtFormatoFecha,
                        BitBtn2,
                        ChkBoxIncluirOptionally,
                        CmbBoxEjecutable,
                        EdtServidor,
                        EdtUsuario,
                        EdtPassword};
    for (std::size_t i = 1; i < std::size(Orden); ++i)
        setTabOrder(Orden[i - 1], Orden[i]);
}

void TFrmLindqual::ConectarManejadores() {
    onShow([this] { FormShow(this); });
    ui::onSignal(CmbBoxAlias, &ui::ComboBox::changed, this,
                 [this] { CmbBoxAliasChange(CmbBoxAlias); });
    ui::onSignal(BitBtnArchivoPlano, &QPushButton::clicked, this,
                 [this] { BitBtnArchivoPlanoClick(BitBtnArchivoPlano); });
    ui::onSignal(BtnFormatoFecha, &QPushButton::clicked, this,
                 [this] { BtnFormatoFechaClick(BtnFormatoFecha); });
    ui::onSignal(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn2); });
    ui::onSignal(BitBtnOk, &QPushButton::clicked, this, [this] { BitBtnOkClick(BitBtnOk); });
}

void TFrmLindqual::FormShow(QObject*) {
    CmbBoxAlias->clearEditText();
    DtmLindqual->CargarAlias();
    CmbBoxAlias->setItemIndex(0);
    CmbBoxAliasChange(this);
    CmbBoxEjecutable->setItemIndex(0);
    LstBoxTablas->setItemIndex(0);
}

void TFrmLindqual::CmbBoxAliasChange(QObject*) {
    DtmLindqual->CargarTablas();
}

void TFrmLindqual::BitBtnArchivoPlanoClick(QObject*) {
    if (DtmLindqual->OpnDlgArchivo.execute(this))
        LblArchivoPlano->setCaption(DtmLindqual->OpnDlgArchivo.fileName());
}

void TFrmLindqual::BtnFormatoFechaClick(QObject*) {
    if (FrmFmtFecha->showModal() == ui::mrOk)
        EdtFormatoFecha->setText(MascaraFecha);
}

void TFrmLindqual::BitBtn2Click(QObject*) {
    if (FrmDirectorio->showModal() != ui::mrOk)
        return;
    // Read after the dialog: with no table selected this fails and the path stays.
    const std::string Tabla = ui::narrow(LstBoxTablas->itemText(LstBoxTablas->itemIndex()));
    ComprobarNombreTabla(Tabla);
    LblArchivoDeControl->setCaption(ui::widen(
        NombreArchivoControl(ui::narrow(FrmDirectorio->DrcLstBoxDirectorio->directory()), Tabla)));
}

void TFrmLindqual::BitBtnOkClick(QObject*) {
    TDatosGeneracion Datos;
    Datos.Alias = ui::narrow(CmbBoxAlias->selectedText());
    Datos.Tabla = ui::narrow(LstBoxTablas->selectedText());
    Datos.ArchivoPlano = ui::narrow(LblArchivoPlano->caption());
    Datos.ArchivoControl = ui::narrow(LblArchivoDeControl->caption());
    Datos.Terminador = RadGrpTerminador->itemIndex();
    Datos.IncluirOptionally = ChkBoxIncluirOptionally->isChecked();
    Datos.FormatoFecha = ui::narrow(EdtFormatoFecha->text());
    Datos.Ejecutable = ui::narrow(CmbBoxEjecutable->selectedText());
    Datos.Servidor = ui::narrow(EdtServidor->text());
    Datos.Usuario = ui::narrow(EdtUsuario->text());
    Datos.Password = ui::narrow(EdtPassword->text());
    Datos.DirectorioBatch = ui::narrow(FrmDirectorio->DrcLstBoxDirectorio->directory());
    GenerarArchivos(Datos);
}
