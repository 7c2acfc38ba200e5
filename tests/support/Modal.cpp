#include "support/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

void whenModal(std::function<void(QWidget*)> answer, int timeoutMs) {
    QTimer::singleShot(0, [answer = std::move(answer), timeoutMs] {
        QWidget* modal = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                modal = QApplication::activeModalWidget();
                return modal != nullptr && modal->isVisible();
            },
            timeoutMs);
        if (!shown) {
            ADD_FAILURE() << "no modal window appeared";
            return;
        }
        answer(modal);
    });
}

void answerMessageBox(QString* title, QString* text) {
    whenModal([title, text](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box) {
            ADD_FAILURE() << "the modal window is not a message box: "
                          << widget->metaObject()->className();
            widget->close();
            return;
        }
        if (title)
            *title = box->windowTitle();
        if (text)
            *text = box->text();
        box->buttons().first()->click();
    });
}

QString messageShownBy(const std::function<void()>& action, QString* title) {
    QString text;
    answerMessageBox(title, &text);
    action();
    // A box that never came leaves the answering timer waiting; let it give up inside this test.
    QTest::qWait(0);
    return text;
}
