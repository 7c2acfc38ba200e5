#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

namespace ui {

// Creates one control of a form's layout: the constructor's arguments (the parent comes last),
// its object name and its place in the parent. An empty size keeps the control's own size, for
// controls that size themselves to their text.
template <typename T, typename... Args>
T* createControl(QWidget* parent, const char* name, QRect place, Args&&... args) {
    T* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    if (place.size().isEmpty())
        control->move(place.topLeft());
    else
        control->setGeometry(place);
    return control;
}

} // namespace ui
