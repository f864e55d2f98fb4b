#include "qt_timer_host.h"

namespace kremnedol {

QtTimerHost::~QtTimerHost() {
    for (auto& [timer, qtimer] : timers_) delete qtimer;
}

void QtTimerHost::attach(Timer& timer) {
    auto* qtimer = new QTimer;
    QObject::connect(qtimer, &QTimer::timeout, [&timer] { timer.fire(); });
    timers_[&timer] = qtimer;
    changed(timer);
}

void QtTimerHost::detach(Timer& timer) {
    const auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    delete it->second;
    timers_.erase(it);
}

// A start or a new interval restarts the count, as the virtual host does.
void QtTimerHost::changed(Timer& timer) {
    const auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    if (timer.isRunning()) {
        it->second->start(timer.interval());
    } else {
        it->second->stop();
    }
}

}  // namespace kremnedol
