#pragma once

#include <QString>
#include <QWidget>

// Every label, check box and radio button of `window` shows its whole caption.
void expectCaptionsWhole(const QWidget* window);

// Every group box of `window` has its caption on its top frame line, as its picture shows it, and
// the controls it holds stand below that line.
void expectGroupCaptionsClear(const QWidget* window);

// The name a screen reader speaks for `control`, read through Qt's accessibility interface.
QString spokenName(QWidget* control);
