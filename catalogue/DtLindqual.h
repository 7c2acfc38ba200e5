#pragma once

#include "database/Query.h"

#include <QObject>

// The data module: the program's non-visual parts.
class TDtmLindqual : public QObject {
    Q_OBJECT

public:
    explicit TDtmLindqual(QObject* Owner = nullptr);

    database::Query Query1;
};

extern TDtmLindqual* DtmLindqual;
