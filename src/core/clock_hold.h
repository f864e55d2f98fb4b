#pragma once

#include "ports/timer.h"

namespace kremnedol {

// Keeps the game clock stopped while a window that holds it is open (pause, information,
// completion): every half second it stops the clock again, whoever restarted it.
class ClockHold {
public:
    ClockHold(TimerHost& host, Timer& gameClock)
        : gameClock_(gameClock), timer_(host, "Timer2", 500, [this] { gameClock_.stop(); }) {}

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    bool isHolding() const { return timer_.isRunning(); }

private:
    Timer& gameClock_;
    Timer timer_;
};

}  // namespace kremnedol
