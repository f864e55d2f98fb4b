#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace kremnedol::testing {

inline void rejectShownDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    }
}

// Runs the event loop until `done` holds or the deadline passes; true when it holds.
inline bool processEventsUntil(const std::function<bool()>& done, int deadlineMs = 5000) {
    QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs `action` on the next modal dialog as soon as it is up (for code that blocks in exec()).
// A dialog that has not come up by the deadline fails the test; every dialog still shown is then
// rejected, so that code waiting in exec() returns and the run goes on.
inline void whenModalDialogIsUp(std::function<void(QWidget&)> action, int deadlineMs = 5000) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout,
                     [poll, action = std::move(action), deadline = QDeadlineTimer(deadlineMs)] {
                         if (QWidget* dialog = QApplication::activeModalWidget()) {
                             poll->stop();
                             poll->deleteLater();
                             action(*dialog);
                         } else if (deadline.hasExpired()) {
                             poll->stop();
                             poll->deleteLater();
                             ADD_FAILURE() << "no modal dialog came up in time";
                             rejectShownDialogs();
                         }
                     });
    poll->start();
}

}  // namespace kremnedol::testing
