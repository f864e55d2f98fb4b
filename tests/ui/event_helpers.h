#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

namespace kremnedol::testing {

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
inline void whenModalDialogIsUp(std::function<void(QWidget&)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action = std::move(action)] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            action(*dialog);
        }
    });
    poll->start();
}

}  // namespace kremnedol::testing
