#pragma once

#include "database/Query.h"
#include "ui/OpenDialog.h"

#include <QObject>

// The data module: the flat-file dialog, the describe query, and the filling of the main
// window's alias box and table list from the database engine.
class TDtmLindqual : public QObject {
    Q_OBJECT

public:
    explicit TDtmLindqual(QObject* Owner = nullptr);

    // Appends the engine's Oracle aliases to the main window's alias box, in the engine's order.
    void CargarAlias();

    // Fills the main window's table list with the tables of the alias selected in the alias box.
    void CargarTablas();

    ui::OpenDialog OpnDlgArchivo;
    database::Query Query1;
};

extern TDtmLindqual* DtmLindqual;
