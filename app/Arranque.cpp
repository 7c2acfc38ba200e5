#include "app/Arranque.h"

#include "catalogue/DtLindqual.h"
#include "database/Engine.h"
#include "forms/UDirectorio.h"
#include "forms/UFmtFech.h"
#include "forms/ULindqual.h"
#include "runtime/FormatSettings.h"
#include "ui/Application.h"
#include "ui/ClassicStyle.h"
#include "ui/LoginDialog.h"

#include <QApplication>

namespace {

ui::LoginDialog DialogoLogin;

} // namespace

void CrearInstancias() {
    ui::Application::setTitle(QStringLiteral("Lindqual"));
    ui::ClassicStyle::install();
    runtime::FormatSettings::current(); // the regional settings are read once, at start
    database::Engine::instance().setLoginPrompt(&DialogoLogin);
    DtmLindqual = new TDtmLindqual(qApp);
    FrmLindqual = new TFrmLindqual();
    FrmFmtFecha = new TFrmFmtFecha();
    FrmDirectorio = new TFrmDirectorio();
}

void DestruirInstancias() {
    delete FrmDirectorio;
    FrmDirectorio = nullptr;
    delete FrmFmtFecha;
    FrmFmtFecha = nullptr;
    delete FrmLindqual;
    FrmLindqual = nullptr;
    delete DtmLindqual;
    DtmLindqual = nullptr;
    database::Engine::instance().shutdown();
    database::Engine::instance().setLoginPrompt(nullptr);
}

int EjecutarLindqual() {
    CrearInstancias();
    FrmLindqual->show();
    const int Resultado = QApplication::exec();
    DestruirInstancias();
    return Resultado;
}
