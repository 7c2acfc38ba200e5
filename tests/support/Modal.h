#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Answers the next modal widget from the event loop: `answer` receives it once it is active and
// must close it. Fails the running test when none appears within the time out.
void whenModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000);

// Closes the next message box by its first button and returns its title and text through the
// given strings once the box has been answered.
void answerMessageBox(QString* title, QString* text);

// The text of the next message box shown while `action` runs, answered by its button; empty when
// none was shown.
QString messageShownBy(const std::function<void()>& action, QString* title = nullptr);
