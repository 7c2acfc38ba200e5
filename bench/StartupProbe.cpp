// The program's own start-up, ended when its main window has first painted.
#include "FirstPaint.h"
#include "app/Arranque.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CloseAtFirstPaint closer;
    return EjecutarLindqual();
}
