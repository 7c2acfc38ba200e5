// The program's own start-up, ended as soon as the main window has been shown.
#include "app/Arranque.h"
#include "forms/ULindqual.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTimer::singleShot(0, [] { FrmLindqual->close(); });
    return EjecutarLindqual();
}
