/*
 * Rolls a displayed number towards a target in equal steps driven by a 55 ms timer. rollTowards
 * records the difference and starts the timer. Each tick adds one step to an offset and reports a
 * change, and when the offset equals the difference the shown value becomes the target and the
 * timer stops.
 */
#include "main/rolling_number.h"

#include <array>
#include <cstdlib>

namespace kremnedol {

namespace {

constexpr int kSmallDifference = 40;
constexpr std::array kMoneySteps{19, 17, 16, 14, 13, 12, 11, 10, 9, 8, 2, 3, 4, 5, 6, 7};
constexpr std::array kExperienceSteps{2, 3, 4, 5, 6, 7, 8};

template <std::size_t N>
int firstDivisor(int difference, const std::array<int, N>& candidates) {
    const int size = std::abs(difference);
    int step = 1;
    // Differences under 40 move by 1. For money, a difference of 100 skips 19 through 11 and takes
    // 10, giving ten ticks. A prime such as 41 has no divisor in the list and falls back to 1.
    if (size >= kSmallDifference) {
        for (int c : candidates) {
            if (size % c == 0) {
                step = c;
                break;
            }
        }
    }
    return difference < 0 ? -step : step;
}

}  // namespace

int moneyRollStep(int difference) {
    return firstDivisor(difference, kMoneySteps);
}
int experienceRollStep(int difference) {
    return firstDivisor(difference, kExperienceSteps);
}

RollingNumber::RollingNumber(TimerHost& host, std::string timerName, StepRule stepRule,
                             std::function<void()> onChange)
    : stepRule_(stepRule),
      onChange_(std::move(onChange)),
      timer_(host, std::move(timerName), kIntervalMs, [this] { step(); }) {}

void RollingNumber::reset(int value) {
    timer_.stop();
    shown_ = value;
    target_ = value;
    difference_ = 0;
    offset_ = 0;
}

void RollingNumber::rollTowards(int target) {
    // A roll in progress ignores a new target until it lands.
    if (isRolling() || target == shown_) return;
    target_ = target;
    difference_ = target - shown_;
    offset_ = 0;
    timer_.start();
}

void RollingNumber::step() {
    offset_ += stepRule_(difference_);
    // Exact equality works because the signed step divides the difference.
    if (offset_ == difference_) {
        shown_ = target_;
        offset_ = 0;
        timer_.stop();
    }
    onChange_();
}

}  // namespace kremnedol
