#include "app/Arranque.h"
#include "runtime/DynamicLibrary.h"

#include <QApplication>

int main(int argc, char** argv) {
    runtime::excludeWorkingDirectoryFromLibrarySearch();
    QApplication app(argc, argv);
    return EjecutarLindqual();
}
