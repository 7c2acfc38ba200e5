#pragma once

#include <QLabel>

namespace ui {

// A label that sizes itself to its text, neither wrapped nor shortened; a parent's edge cuts it.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
};

} // namespace ui
