#include "ui/Application.h"

#include "ui/MessageBox.h"
#include "ui/NarrowText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

// Qt's own dialogs and menus (the open dialog, an edit's context menu) speak the program's
// language from the moment the application object exists; the program's own texts are not
// translated. Without Qt's translations installed they stay in English.
static void loadQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
Q_COREAPP_STARTUP_FUNCTION(loadQtTranslations)

namespace ui {

namespace {

// Kept here rather than as Qt's display name, which Qt appends to every window's caption.
QString applicationTitle;

// The text of a failure as the error box shows it, without the added full stop.
QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return widen(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

void Application::setTitle(const QString& title) {
    applicationTitle = title;
}

QString Application::title() {
    return applicationTitle;
}

void Application::handleException(std::exception_ptr error) {
    showError(messageOf(error) + QLatin1Char('.'));
}

} // namespace ui
