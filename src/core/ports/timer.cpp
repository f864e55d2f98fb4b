/*
 * Holds a timer's state and reports every change to its host; the host calls fire(), which turns
 * ticks falling inside the handler into at most one later tick.
 */
#include "ports/timer.h"

namespace kremnedol {

Timer::Timer(TimerHost& host, std::string name, int intervalMs, std::function<void()> onTick)
    : host_(host), name_(std::move(name)), intervalMs_(intervalMs), onTick_(std::move(onTick)) {
    host_.attach(*this);
}

Timer::~Timer() {
    host_.detach(*this);
}

void Timer::start() {
    running_ = true;
    host_.changed(*this);
}

void Timer::stop() {
    running_ = false;
    missedTick_ = false;
    host_.changed(*this);
}

void Timer::setInterval(int ms) {
    intervalMs_ = ms;
    host_.changed(*this);
}

void Timer::fire() {
    if (!running_) return;
    if (inHandler_) {
        missedTick_ = true;
        return;
    }
    inHandler_ = true;
    onTick_();
    inHandler_ = false;
    // However many ticks arrived while the handler ran, only one repeat follows; a stop() inside
    // the handler cancels it.
    if (missedTick_ && running_) {
        missedTick_ = false;
        fire();
    }
    missedTick_ = false;
}

}  // namespace kremnedol
