#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <type_traits>
#include <utility>

namespace ui {

// Widens a captioned control whose caption does not fit its width in the font in use; its place
// and height stay.
void growToCaption(QWidget* control);

// Creates one control of a form's layout: the constructor's arguments (the parent comes last),
// its object name and its place in the parent. An empty size keeps the control's own size, for
// controls that size themselves to their text. Labels, check boxes and radio buttons grow to
// their caption, since the host's font may be wider than the one the places were made for.
template <typename T, typename... Args>
T* createControl(QWidget* parent, const char* name, QRect place, Args&&... args) {
    T* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    if (place.size().isEmpty())
        control->move(place.topLeft());
    else
        control->setGeometry(place);
    if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QCheckBox, T> ||
                  std::is_base_of_v<QRadioButton, T>)
        growToCaption(control);
    return control;
}

} // namespace ui
