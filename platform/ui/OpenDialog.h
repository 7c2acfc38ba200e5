#pragma once

#include <QString>

class QWidget;

namespace ui {

// The open-file dialog: the chosen file must exist; the result is its full path.
class OpenDialog {
public:
    // `filter` is label and pattern pairs separated by vertical bars:
    // "Archivo de Texto|*.txt|Todos los archivos|*.*". The first entry is preselected.
    explicit OpenDialog(const QString& filter);

    // Runs the dialog modally; true when the person confirmed a file.
    bool execute(QWidget* parent = nullptr);
    QString fileName() const { return m_fileName; }

    // The filter in the form the dialog shows: "Archivo de Texto (*.txt)".
    static QStringList nameFilters(const QString& filter);

private:
    QString m_filter;
    QString m_fileName;
};

} // namespace ui
