#pragma once

#include "ui/Guard.h"

#include <QCheckBox>
#include <QRadioButton>

namespace ui {

// A check box's click handler: runs at every change of its checked state, made by the user
// (mouse or keyboard) or by code; setting the state it already has runs nothing.
template <typename F>
QMetaObject::Connection onCheckChange(QCheckBox* box, QObject* context, F handler) {
    return onSignal(box, &QCheckBox::toggled, context, [handler](bool) { handler(); });
}

// A radio button's click handler: runs when the button becomes the selected one, by the user or
// by code. The buttons it turns off and a click on the selected button run nothing.
template <typename F>
QMetaObject::Connection onSelect(QRadioButton* button, QObject* context, F handler) {
    return onSignal(button, &QRadioButton::toggled, context, [handler](bool selected) {
        if (selected)
            handler();
    });
}

} // namespace ui
