#include "ui/Application.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace ui {

namespace {

// Kept here rather than as Qt's display name, which Qt appends to every window's caption.
QString applicationTitle;

} // namespace

void Application::setTitle(const QString& title) {
    applicationTitle = title;
}

QString Application::title() {
    return applicationTitle;
}

QString Application::messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void Application::handleException(std::exception_ptr error) {
    QMessageBox box(QMessageBox::Critical, title(), messageOf(error) + QLatin1Char('.'),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace ui
