// The smallest Qt program that shows one empty window, ended when it has first painted: the
// yardstick of the start-up benchmarks.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CloseAtFirstPaint closer;
    QWidget window;
    window.show();
    return QApplication::exec();
}
