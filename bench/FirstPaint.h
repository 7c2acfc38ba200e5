#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

// Ends a start-up probe where a person first sees its window: once the first window to paint
// has painted (its controls paint in the same pass), that window is closed.
class CloseAtFirstPaint : public QObject {
public:
    CloseAtFirstPaint() { QApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && window && window->isWindow()) {
            QApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
        return false;
    }
};
