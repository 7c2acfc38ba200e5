#include "forms/UFmtFech.h"

#include "runtime/Clock.h"
#include "runtime/DateFormat.h"
#include "ui/AccessibleName.h"
#include "ui/Clicks.h"
#include "ui/Colours.h"
#include "ui/CreateControl.h"
#include "ui/Guard.h"
#include "ui/NarrowText.h"

QString MascaraFecha;
bool Actualizando = false;
ui::MadeOnFirstUse<TFrmFmtFecha> FrmFmtFecha;

TFrmFmtFecha::TFrmFmtFecha(QWidget* Owner) : ui::Form(QSize(386, 169), Owner) {
    setObjectName(QStringLiteral("FrmFmtFecha"));
    setWindowTitle(QStringLiteral("Generador de Formatos de Fecha"));
    CrearControles();
    FijarOrdenTabulacion();
    ConectarManejadores();
}

void TFrmFmtFecha::CrearControles() {
    GrpBoxSeparador = ui::createControl<QGroupBox>(this, "GrpBoxSeparador", {8, 7, 183, 39});
    GrpBoxSeparador->setEnabled(false);
    RadBtnSlash = ui::createControl<QRadioButton>(GrpBoxSeparador, "RadBtnSlash", {5, 15, 46, 17},
                                                  QStringLiteral("Slash"));
    RadBtnGuion = ui::createControl<QRadioButton>(GrpBoxSeparador, "RadBtnGuion", {55, 15, 51, 17},
                                                  QStringLiteral("Guión"));
    RadBtnOtro = ui::createControl<QRadioButton>(GrpBoxSeparador, "RadBtnOtro", {105, 15, 46, 17},
                                                 QStringLiteral("Otro"));
    MskEdtOtro =
        ui::createControl<ui::LetterEdit>(GrpBoxSeparador, "MskEdtOtro", {150, 12, 16, 21});
    MskEdtOtro->setText(QStringLiteral(" "));
    MskEdtOtro->setEnabled(false);
    ui::setColour(MskEdtOtro, ui::Colour::ButtonFace);
    ui::nameAfter(MskEdtOtro, RadBtnOtro->text());
    // Made after the group so that it lies over the group's top edge, where the caption would
    // stand; its own background hides the edge. Being the window's, it stays usable when the
    // group is disabled.
    ChkBoxSeparador = ui::createControl<QCheckBox>(this, "ChkBoxSeparador", {15, 5, 76, 17},
                                                   QStringLiteral("Separador"));
    ChkBoxSeparador->setAutoFillBackground(true);

    RadGrpOrden = ui::createControl<ui::RadioGroup>(
        this, "RadGrpOrden", {200, 7, 171, 56}, QStringLiteral(" Orden "),
        QStringList{QStringLiteral("DMA"), QStringLiteral("DAM"), QStringLiteral("MDA"),
                    QStringLiteral("MAD"), QStringLiteral("AMD"), QStringLiteral("ADM")},
        3);
    ChkBoxCeroDia = ui::createControl<QCheckBox>(this, "ChkBoxCeroDia", {10, 50, 141, 17},
                                                 QStringLiteral("Los días llevan cero (03)"));
    ChkBoxCeroMes = ui::createControl<QCheckBox>(this, "ChkBoxCeroMes", {10, 70, 146, 17},
                                                 QStringLiteral("Los meses llevan cero (09)"));
    ChkBoxCuatroYear = ui::createControl<QCheckBox>(this, "ChkBoxCuatroYear", {10, 90, 136, 17},
                                                    QStringLiteral("El año con cuatro cifras"));

    GrpBoxImprimir = ui::createControl<QGroupBox>(this, "GrpBoxImprimir", {203, 64, 169, 38},
                                                  QStringLiteral(" Imprimir "));
    ChkBoxDia = ui::createControl<QCheckBox>(GrpBoxImprimir, "ChkBoxDia", {10, 15, 41, 17},
                                             QStringLiteral("Dia"));
    ChkBoxMes = ui::createControl<QCheckBox>(GrpBoxImprimir, "ChkBoxMes", {60, 15, 46, 17},
                                             QStringLiteral("Mes"));
    ChkBoxYear = ui::createControl<QCheckBox>(GrpBoxImprimir, "ChkBoxYear", {115, 15, 41, 17},
                                              QStringLiteral("Año"));

    LblEjemplo = ui::createControl<QLabel>(this, "LblEjemplo", {10, 115, 40, 13},
                                           QStringLiteral("Ejemplo:"));
    EdtEjemplo =
        ui::createControl<QLineEdit>(this, "EdtEjemplo", {55, 110, 136, 21}, QStringLiteral(" "));
    ui::setColour(EdtEjemplo, ui::Colour::ButtonFace);
    ui::nameAfter(EdtEjemplo, LblEjemplo);
    BitBtnOk = ui::createControl<ui::BitButton>(this, "BitBtnOk", {210, 110, 75, 25},
                                                ui::BitButton::Kind::Ok);
    BitBtnCancel = ui::createControl<ui::BitButton>(this, "BitBtnCancel", {295, 110, 75, 25},
                                                    ui::BitButton::Kind::Cancel);
}

void TFrmFmtFecha::FijarOrdenTabulacion() {
    // Control by control: Qt does not keep a group's controls together when a group
    // itself is given.
    QList<QWidget*> Orden;
    for (int i = 0; i < RadGrpOrden->count(); ++i)
        Orden << RadGrpOrden->button(i);
    Orden << ChkBoxSeparador << RadBtnSlash << RadBtnGuion << RadBtnOtro << MskEdtOtro
          << ChkBoxCeroDia << ChkBoxCeroMes << ChkBoxCuatroYear << EdtEjemplo << BitBtnOk
          << BitBtnCancel << ChkBoxMes << ChkBoxYear << ChkBoxDia;
    for (int i = 1; i < Orden.size(); ++i)
        setTabOrder(Orden.at(i - 1), Orden.at(i));
}

void TFrmFmtFecha::ConectarManejadores() {
    onShow([this] { FormShow(this); });
    ui::onCheckChange(ChkBoxSeparador, this, [this] { ChkBoxSeparadorClick(ChkBoxSeparador); });
    for (QRadioButton* Boton : {RadBtnSlash, RadBtnGuion, RadBtnOtro})
        ui::onSelect(Boton, this, [this, Boton] { ChkBoxSeparadorRadBtnClick(Boton); });
    ui::onSignal(MskEdtOtro, &ui::LetterEdit::clicked, this, [this] { GeneralClick(MskEdtOtro); });
    ui::onSignal(RadGrpOrden, &ui::RadioGroup::itemIndexChanged, this,
                 [this] { GeneralClick(RadGrpOrden); });
    for (QCheckBox* Caja :
         {ChkBoxCeroDia, ChkBoxCeroMes, ChkBoxCuatroYear, ChkBoxDia, ChkBoxMes, ChkBoxYear})
        ui::onCheckChange(Caja, this, [this, Caja] { GeneralClick(Caja); });
}

void TFrmFmtFecha::FormShow(QObject*) {
    Actualizando = true;
    ChkBoxSeparador->setChecked(false);
    ChkBoxCeroDia->setChecked(false);
    ChkBoxCeroMes->setChecked(false);
    ChkBoxCuatroYear->setChecked(false);
    RadGrpOrden->setItemIndex(4);
    ChkBoxDia->setChecked(true);
    ChkBoxMes->setChecked(true);
    ChkBoxYear->setChecked(true);
    Actualizando = false;
    ActualizarEjemplo();
}

void TFrmFmtFecha::GeneralClick(QObject*) {
    ActualizarEjemplo();
}

void TFrmFmtFecha::ChkBoxSeparadorClick(QObject*) {
    GrpBoxSeparador->setEnabled(ChkBoxSeparador->isChecked());
    ActualizarEjemplo();
}

void TFrmFmtFecha::ChkBoxSeparadorRadBtnClick(QObject* Sender) {
    const bool Otro = Sender == RadBtnOtro;
    ui::setColour(MskEdtOtro, Otro ? ui::Colour::Window : ui::Colour::ButtonFace);
    MskEdtOtro->setEnabled(Otro);
    ActualizarEjemplo();
}

void TFrmFmtFecha::ActualizarEjemplo() {
    if (Actualizando)
        return;
    QString Separador;
    if (ChkBoxSeparador->isChecked()) {
        if (RadBtnSlash->isChecked())
            Separador = QStringLiteral("/");
        else if (RadBtnGuion->isChecked())
            Separador = QStringLiteral("-");
        else if (RadBtnOtro->isChecked())
            Separador = MskEdtOtro->letterOrBlank();
    }
    const QString Dia = ChkBoxCeroDia->isChecked() ? QStringLiteral("DD") : QStringLiteral("D");
    const QString Mes = ChkBoxCeroMes->isChecked() ? QStringLiteral("MM") : QStringLiteral("M");
    const QString Year =
        ChkBoxCuatroYear->isChecked() ? QStringLiteral("YYYY") : QStringLiteral("YY");
    const QString Orden = RadGrpOrden->itemText(RadGrpOrden->itemIndex());

    MascaraFecha.clear();
    for (int Posicion = 0; Posicion < 3; ++Posicion) {
        // No separator follows the last part.
        if (Posicion == 2)
            Separador.clear();
        const QChar Letra = Orden.at(Posicion);
        if (Letra == QLatin1Char('D') && ChkBoxDia->isChecked())
            MascaraFecha += Dia + Separador;
        else if (Letra == QLatin1Char('M') && ChkBoxMes->isChecked())
            MascaraFecha += Mes + Separador;
        else if (Letra == QLatin1Char('A') && ChkBoxYear->isChecked())
            MascaraFecha += Year + Separador;
    }

    const std::string Ejemplo = runtime::formatDateTime(ui::narrow(MascaraFecha), runtime::today());
    EdtEjemplo->setText(ui::widen(Ejemplo));
}
