#include "app/Arranque.h"

#include "catalogue/DtLindqual.h"
#include "database/Engine.h"
#include "forms/UDirectorio.h"
#include "forms/UFmtFech.h"
#include "forms/ULindqual.h"
#include "ui/Application.h"
#include "ui/ClassicStyle.h"
#include "ui/Font.h"
#include "ui/LoginDialog.h"

#include <QApplication>

namespace {

ui::LoginDialog DialogoLogin;

} // namespace

void CrearInstancias() {
    ui::Application::setTitle(QStringLiteral("Lindqual"));
    ui::ClassicStyle::install();
    database::Engine::instance().setLoginPrompt(&DialogoLogin);
    DtmLindqual = new TDtmLindqual(qApp);
    {
        const ui::StandardFontAsDefault font;
        FrmLindqual = new TFrmLindqual();
    }
    // FrmFmtFecha and FrmDirectorio follow at their first use: nothing of them shows before.
}

void DestruirInstancias() {
    FrmDirectorio.destroy();
    FrmFmtFecha.destroy();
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
