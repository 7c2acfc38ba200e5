#pragma once

#include <memory>

class QObject;

namespace ui {

// Shows the hourglass over every window of the program for its lifetime; the default cursor is
// back as soon as it ends, also when a failure unwinds through it. While no window is on the
// screen (the main window's first listing runs before it is mapped) the hourglass waits for the
// first window to be exposed: nobody could see it, and the cursor's pictures are then not loaded
// before the first paint.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    void show();

    bool m_shown = false;
    std::unique_ptr<QObject> m_waiting;
};

} // namespace ui
