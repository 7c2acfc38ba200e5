#include "ui/HourglassCursor.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace ui {

namespace {

bool anyWindowExposed() {
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* window) { return window->isExposed(); });
}

// Runs `exposed` once, when the first window of the program is exposed.
class ExposureWatch : public QObject {
public:
    explicit ExposureWatch(std::function<void()> exposed) : m_exposed(std::move(exposed)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            m_exposed();
        }
        return false;
    }

private:
    std::function<void()> m_exposed;
};

} // namespace

HourglassCursor::HourglassCursor() {
    if (anyWindowExposed())
        show();
    else
        m_waiting = std::make_unique<ExposureWatch>([this] { show(); });
}

HourglassCursor::~HourglassCursor() {
    m_waiting.reset();
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

void HourglassCursor::show() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_shown = true;
}

} // namespace ui
