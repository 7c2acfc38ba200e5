#pragma once

#include <QString>

#include <exception>

namespace ui {

// The application object's part that the system relies on: its title, shown on the taskbar and
// on every box, and the top-level handler that shows any failure that escapes a handler.
class Application {
public:
    static void setTitle(const QString& title);
    static QString title();

    // The modal error box: stop icon, one OK button, the message with a full stop appended.
    static void handleException(std::exception_ptr error);
};

} // namespace ui
