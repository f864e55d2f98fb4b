#pragma once

#include <QTimer>
#include <map>

#include "ports/timer.h"

namespace kremnedol {

// Gives every model timer a QTimer of the event loop.
class QtTimerHost : public TimerHost {
public:
    QtTimerHost() = default;
    ~QtTimerHost() override;
    QtTimerHost(const QtTimerHost&) = delete;
    QtTimerHost& operator=(const QtTimerHost&) = delete;

    void attach(Timer& timer) override;
    void detach(Timer& timer) override;
    void changed(Timer& timer) override;

private:
    std::map<Timer*, QTimer*> timers_;
};

}  // namespace kremnedol
