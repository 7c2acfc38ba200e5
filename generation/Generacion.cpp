#include "generation/Generacion.h"

#include "catalogue/DtLindqual.h"
#include "generation/EscribirArchivos.h"
#include "ui/MessageBox.h"

void GenerarArchivos(const TDatosGeneracion& Datos) {
    EscribirArchivos(DtmLindqual->Query1, Datos);
    ui::showMessage(QStringLiteral("Archivos generados"));
}
