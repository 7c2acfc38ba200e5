#include "catalogue/DtLindqual.h"

TDtmLindqual* DtmLindqual = nullptr;

TDtmLindqual::TDtmLindqual(QObject* Owner) : QObject(Owner)
{
    setObjectName(QStringLiteral("DtmLindqual"));
}
