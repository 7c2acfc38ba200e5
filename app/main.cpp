#include "ui/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::Application::setTitle(QStringLiteral("Lindqual"));
    return 0;
}
