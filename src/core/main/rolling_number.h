#pragma once

#include <functional>
#include <string>

#include "ports/timer.h"

namespace kremnedol {

// A number on screen that rolls towards its new value every 55 ms instead of jumping.
// The step always divides the whole difference, so the roll lands exactly on the target.
class RollingNumber {
public:
    using StepRule = int (*)(int difference);
    RollingNumber(TimerHost& host, std::string timerName, StepRule stepRule,
                  std::function<void()> onChange);

    // Shows `value` at once and ends any roll.
    void reset(int value);
    // Starts a roll unless one runs already or the value is shown.
    void rollTowards(int target);
    int shown() const { return shown_ + offset_; }
    bool isRolling() const { return timer_.isRunning(); }
    Timer& timer() { return timer_; }

    static constexpr int kIntervalMs = 55;

private:
    void step();

    StepRule stepRule_;
    std::function<void()> onChange_;
    Timer timer_;
    int shown_ = 0;
    int target_ = 0;
    int difference_ = 0;
    int offset_ = 0;
};

int moneyRollStep(int difference);
int experienceRollStep(int difference);

}  // namespace kremnedol
