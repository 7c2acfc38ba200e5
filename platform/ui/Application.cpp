#include "ui/Application.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace ui {

namespace {

// Kept here rather than as Qt's display name, which Qt appends to every window's caption.
QString applicationTitle;

// The text of a failure as the error box shows it, without the added full stop.
QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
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
    QMessageBox box(QMessageBox::Critical, title(), messageOf(error) + QLatin1Char('.'),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace ui
