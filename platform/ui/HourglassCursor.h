#pragma once

namespace ui {

// Shows the hourglass over every window of the program for its lifetime; the default cursor is
// back as soon as it ends, also when a failure unwinds through it.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

} // namespace ui
