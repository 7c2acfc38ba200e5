// Renders every window of Lindqual to PNG files in the directory given, the way the program
// shows them on the demo database: render-windows <directory>. The scale is Qt's own: with
// QT_SCALE_FACTOR=2 the pictures are drawn at 200% and named with an "@2x" suffix.

#include "app/Arranque.h"
#include "catalogue/DtLindqual.h"
#include "database/Engine.h"
#include "forms/UDirectorio.h"
#include "forms/UFmtFech.h"
#include "forms/ULindqual.h"
#include "runtime/Clock.h"
#include "ui/LoginDialog.h"
#include "ui/MessageBox.h"
#include "ui/NarrowText.h"

#include "support/SqliteFile.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QPixmap>
#include <QTimer>

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>

namespace {

class Pictures {
public:
    explicit Pictures(const QDir& directory) : m_directory(directory) {}

    void save(QWidget* window, const QString& name) const {
        QCoreApplication::processEvents();
        const QPixmap picture = window->grab();
        const qreal ratio = picture.devicePixelRatio();
        const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
        const QString path = m_directory.filePath(name + suffix + QStringLiteral(".png"));
        if (!picture.save(path))
            throw std::runtime_error("cannot write " + ui::narrow(path));
        std::cout << ui::narrow(path) << '\n';
    }

    // Saves the modal window that `show` opens, then closes it. A failure waits until the window
    // is closed: no exception may travel through Qt's event loop.
    void saveModal(const QString& name, const std::function<void()>& show) const {
        std::exception_ptr failure;
        QTimer::singleShot(0, [this, name, &failure] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                failure = std::make_exception_ptr(
                    std::runtime_error("no modal window for " + ui::narrow(name)));
                return;
            }
            try {
                save(dialog, name);
            } catch (...) {
                failure = std::current_exception();
            }
            dialog->reject();
        });
        show();
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    QDir m_directory;
};

void render(const Pictures& pictures) {
    TempDir demo;
    createSqliteDatabase(demo / "demo.sqlite", readFile(LINDQUAL_DEMO_SCHEMA));
    for (const char* month : {"enero", "febrero", "marzo"})
        std::filesystem::create_directories(demo / "cargas/" + month);
    database::Engine::instance().setConfigPath(writeEngineConfig(
        demo.path(), "[ENGINE]\nLOCAL DATABASE = " + (demo / "demo.sqlite") + "\n"));
    WorkingDirectory working(demo / "cargas");
    runtime::fixToday(runtime::DateTime{2025, 3, 5});

    CrearInstancias();
    FrmLindqual->show();
    FrmLindqual->LstBoxTablas->setItemIndex(2);
    FrmLindqual->LblArchivoPlano->setCaption(QStringLiteral("/home/ana/cargas/empleados.txt"));
    FrmLindqual->LblArchivoDeControl->setCaption(QStringLiteral("/home/ana/cargas/EMPLEADOS.ctl"));
    FrmLindqual->EdtUsuario->setText(QStringLiteral("SCOTT"));
    FrmLindqual->EdtPassword->setText(QStringLiteral("tiger"));
    pictures.save(FrmLindqual, QStringLiteral("lindqual"));

    pictures.saveModal(QStringLiteral("formato-fecha"), [] { FrmFmtFecha->showModal(); });
    pictures.saveModal(QStringLiteral("directorio"), [] { FrmDirectorio->showModal(); });
    pictures.saveModal(QStringLiteral("abrir"),
                       [] { DtmLindqual->OpnDlgArchivo.execute(FrmLindqual); });
    pictures.saveModal(QStringLiteral("mensaje"),
                       [] { ui::showMessage(QStringLiteral("Archivos generados")); });
    pictures.saveModal(QStringLiteral("error"),
                       [] { ui::showError(QStringLiteral("Archivo Plano Inválido.")); });
    pictures.saveModal(QStringLiteral("login"), [] {
        database::Credentials credentials{"SCOTT", ""};
        ui::LoginDialog().prompt("PRODUCCION", credentials);
    });

    DestruirInstancias();
    runtime::followSystemClock();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: render-windows <directory>\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    try {
        if (!directory.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + std::string(argv[1]));
        render(Pictures(directory));
    } catch (const std::exception& e) {
        std::cerr << "render-windows: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
